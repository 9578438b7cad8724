/*
 * Settles the coins of a finished round. The amount lives in the controller's static
 * coinsRewardAmount: the game stores it, this dialog shows it on opening, a watched video doubles
 * it in place, and quitting or restarting moves it to the economy and leaves zero. The flag
 * answered lets one of those two answers through for each showing, and the hub then hears which
 * one it was.
 */
#include <string>
#include <utility>

#include "engine/assets/Call.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/UIManager.h"
#include "minigames/framework/AnimatedCounter.h"
#include "minigames/framework/MiniGamesController.h"
#include "minigames/framework/MiniGamesGameOverChannels.h"
#include "progression/EconomyManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace minigames {

/// Shows a round's coins, doubles them for a video, and credits them when the player restarts or leaves. The
/// back key leaves.
class MiniGamesGameOverDialog : public Dialog, public MiniGamesGameOverChannels {
public:
    MiniGamesGameOverDialog() : Dialog(DialogReferenceId::MiniGamesGameOver) {}

    static void Describe(Schema<MiniGamesGameOverDialog>& schema) {
        schema.Required("coinsCollectedTXT", &MiniGamesGameOverDialog::coinsCollectedTXT);
        schema.Required("doubleRewardButtonObj", &MiniGamesGameOverDialog::doubleRewardButtonObj);
        schema.Field("onReward", &MiniGamesGameOverDialog::onReward);
        schema.Operation("QuitButtonClicked", &MiniGamesGameOverDialog::QuitButtonClicked);
        schema.Operation("RestartButtonClicked", &MiniGamesGameOverDialog::RestartButtonClicked);
        schema.Operation("DoubleRewardButtonClicked", &MiniGamesGameOverDialog::DoubleRewardButtonClicked);
    }

private:
    void OnEnable() override {
        answered = false;
        const int coins = MiniGamesController::coinsRewardAmount;
        // A round without coins has nothing to double.
        doubleRewardButtonObj->SetActive(coins > 0);
        coinsCollectedTXT->SetText(std::to_string(coins));
        videoWatchedRewardUserEvent.Add(this, &MiniGamesGameOverDialog::RewardDoubled);
        services::AnalyticsManager::Instance()->LogEconomyEarnVirtualCurrency(
            CurrencyType::Coins, services::SourceTypeForLog::free,
            services::EarnPlacementTypeForLog::mini_game, coins);
        if (coins > 0) onReward.Invoke();
    }

    // The channel is static, so the listener has to go when the dialog closes.
    void OnDisable() override { videoWatchedRewardUserEvent.Clear(); }

    void OnBackKey() override { QuitButtonClicked(); }

    void QuitButtonClicked() {
        // The exchange reads and sets the flag in one step, so a second tap, here or on restart,
        // ends at once.
        if (std::exchange(answered, true)) return;
        // The coins are credited before the hub is told, since quitting leads out of this scene.
        CollectCoins();
        MiniGamesController::instance->quitButtonClicked.Raise();
    }

    void RestartButtonClicked() {
        if (std::exchange(answered, true)) return;
        CollectCoins();
        MiniGamesController::instance->gameOverDialogRestartButtonClicked.Raise();
        // The dialog goes at once here, as play begins again in the same scene. Quitting leaves it
        // open until the main scene loads.
        UIManager::Instance()->DeactivateDialog(DialogReferenceId::MiniGamesGameOver,
                                                DialogDeactivation::Instant);
    }

    static void CollectCoins() {
        PlaySound(SoundList::UIClick_General);
        // Hands over the amount and zeroes it in one step: 40 coins credit 40, and another call
        // would credit 0.
        progression::EconomyManager::Instance()->IncrementValue(
            CurrencyType::Coins, std::exchange(MiniGamesController::coinsRewardAmount, 0));
    }

    void DoubleRewardButtonClicked() {
        // Watching a video is no answer, so the flag is read but not set, and the player can still
        // quit or restart. The reward doesn't come from this call but through
        // videoWatchedRewardUserEvent.
        if (answered) return;
        PlaySound(SoundList::UIClick_General);
        MiniGamesController::instance->gameOverDialogDoubleRewardButtonClicked.Raise();
        services::AdsManager::Instance()->ShowAd(services::GameAds::RewardedMiniGameGameOver());
    }

    void RewardDoubled() {
        // Doubles the stored amount and not just the text, because CollectCoins credits what is
        // stored: 40 becomes 80.
        MiniGamesController::coinsRewardAmount *= 2;
        doubleRewardButtonObj->SetActive(false);
        // Time stands still under the video, so the count to the single amount may not have ended.
        if (const Handle<AnimatedCounter> counter = coinsCollectedTXT->Owner().Get<AnimatedCounter>()) {
            // The running count took its target when it started, so it would write the single
            // amount over the doubled one.
            counter->StopAllSequences();
        }
        coinsCollectedTXT->SetText(std::to_string(MiniGamesController::coinsRewardAmount));
        onReward.Invoke();
    }

    Handle<Text> coinsCollectedTXT;
    Handle<Object> doubleRewardButtonObj;
    /// Celebrates coins that were won or doubled.
    Call onReward;
    bool answered = false;
};

namespace {

const ComponentRegistration<MiniGamesGameOverDialog> registration;

}  // namespace
}  // namespace minigames
