/*
 * Plays the reward as a single coroutine that starts on enable: it opens the box, reveals the
 * coins, waits for the claim, pays and closes the dialog. The button and the coroutine meet only
 * through a flag. A second flag tells whether the coins are still owed, and both the ceremony and
 * disabling settle that debt.
 */
#include "engine/assets/ComponentRegistration.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "progression/CurrencyPrize.h"
#include "progression/EconomyManager.h"

namespace progression {
namespace {

/// The present's reward: a gift box with coins to claim. Its video has been watched by now, so it pays even
/// when it is hidden unclaimed.
class RewardsDialog : public Component {
public:
    static void Describe(Schema<RewardsDialog>& schema) {
        schema.Required("coinsValue", &RewardsDialog::coinsValue);
        schema.Required("coinsReward", &RewardsDialog::coinsReward);
        schema.Required("glowVFX", &RewardsDialog::glowVFX);
        schema.Required("confetiVFX", &RewardsDialog::confetiVFX);
        schema.Required("claimBtn", &RewardsDialog::claimBtn);
        schema.Operation("ClaimRewards", &RewardsDialog::ClaimRewards);
    }

    // Only raises the flag that RunCeremony waits on, so repeated presses change nothing.
    void ClaimRewards() { moveBallance = true; }

private:
    /// The box's clip throws off its lid at this moment.
    static constexpr float boxOpeningSeconds = 1.7f;

    void OnEnable() override {
        // Both flags are reset before the ceremony starts, so a claim left from an earlier opening
        // cannot end the new wait.
        rewardIsOwed = true;
        moveBallance = false;
        for (const Handle<Object>& hidden : {claimBtn, glowVFX, confetiVFX}) hidden->SetActive(false);
        Start(RunCeremony());
    }

    void OnDisable() override { Credit(); }

    Sequence RunCeremony() {
        co_await Seconds(boxOpeningSeconds);
        confetiVFX->SetActive(true);
        glowVFX->SetActive(true);
        PlaySound(SoundList::LevelUp_BoxOpen);
        co_await coinsReward->ScaleUpBallanceObjects(coinsValue);

        claimBtn->SetActive(true);
        co_await Until([this] { return moveBallance; });

        claimBtn->SetActive(false);
        confetiVFX->SetActive(false);
        // Paying comes before the flight, so a dialog disabled while the coins fly finds nothing
        // owed in OnDisable.
        Credit();
        PlaySound(SoundList::Reward_PickUp);
        co_await coinsReward->FlyAway();
        UIManager::Instance()->DeactivateDialog(DialogReferenceId::RewardsDialog,
                                                DialogDeactivation::Instant);
    }

    void Credit() {
        // The exchange clears the debt as it reads it, so only the first caller pays: with
        // coinsValue 50, the claim adds 50 and the later OnDisable adds nothing.
        if (std::exchange(rewardIsOwed, false))
            EconomyManager::Current()->IncrementValue(CurrencyType::Coins, coinsValue);
    }

    int coinsValue = 0;
    Handle<CurrencyPrize> coinsReward;
    Handle<Object> glowVFX;
    Handle<Object> confetiVFX;
    Handle<Object> claimBtn;

    bool rewardIsOwed = false;
    /// The player has claimed the reward.
    bool moveBallance = false;
};

const ComponentRegistration<RewardsDialog> registration;

}  // namespace
}  // namespace progression
