/*
 * Runs the reward ceremony as one coroutine, with amounts that depend on a saved count of
 * completed worlds. OnEnable reads the remote config, counts this visit and promises the amounts,
 * then RunCeremony opens the box, animates, pays and leaves for the main scene. The video and the
 * close button pay nothing themselves: they change the ceremony's rewardMultiplyer while the
 * coroutine goes on.
 */
#include <cmath>

#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "framework/ui/UIManager.h"
#include "progression/Amounts.h"
#include "progression/GiftCeremony.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "timetravel/rewards/WorldRewardsChannels.h"

namespace timetravel {
namespace {

using progression::GiftCeremony;
using services::AdsManager;
using services::GameAds;

/// The ceremony for a completed world: three foods, then coins and candy that grow with every visit and that
/// a video can double. It waits for no tap, and ends by taking the player home.
class WorldRewardsNewDialog : public Component, public WorldRewardsChannels {
public:
    static void Describe(Schema<WorldRewardsNewDialog>& schema) {
        schema.Required("ceremony", &WorldRewardsNewDialog::ceremony);
        schema.Required("closeDialogBtn", &WorldRewardsNewDialog::closeDialogBtn);
        schema.Required("videoAdButtonObj", &WorldRewardsNewDialog::videoAdButtonObj);
        // Showing the ad changes no amount. The doubling comes with
        // timeTravelRewardsVideoWatchedEvent, which runs VideoWatchedRewardUser.
        schema.Operation("WatchVideoDoubleReward", [](WorldRewardsNewDialog&) {
            AdsManager::Instance()->ShowAd(GameAds::RewardedLvlUpDoubleReward());
        });
        schema.Operation("CloseButtonClicked", &WorldRewardsNewDialog::CloseButtonClicked);
    }

private:
    static constexpr std::string_view timesCompletedKey = "TimesWorldCompleted";
    static constexpr float secondsToReadAmounts = 2;

    void OnEnable() override {
        timeTravelRewardsVideoWatchedEvent.Add(this, &WorldRewardsNewDialog::VideoWatchedRewardUser);
        const auto rewards = services::AnalyticsManager::RemoteConfig().Return_rewards_time_travel();
        // Requested now, while the ceremony is starting, to give the ad time to load before a tap.
        // The same config flag decides whether the button shows, so there is no button without a
        // request.
        if (rewards.rewarded) AdsManager::Instance()->LoadAd(GameAds::RewardedLvlUpDoubleReward());
        videoAdButtonObj->SetActive(rewards.rewarded);
        closeDialogBtn->SetActive(false);

        // Must come before Promise, because BallanceValueRC reads the member. The first visit
        // counts as 1, so growth already applies once to it.
        timesWorldCompleted = progression::SavedAmount(timesCompletedKey, 0) + 1;
        PlayerPrefs::SetInt(timesCompletedKey, timesWorldCompleted);
        ceremony->Promise({
            .coins = BallanceValueRC(rewards.soft_currency_scale, rewards.soft_currency_reward_progression),
            .diamonds =
                BallanceValueRC(rewards.hard_currency_scale, rewards.hard_currency_reward_progression),
            .placement = services::EarnPlacementTypeForLog::world_rewards,
        });
        Start(RunCeremony());
    }

    void OnDisable() override { timeTravelRewardsVideoWatchedEvent.Clear(); }

    // Multiplies the scale by growth to the power of the visits. With a scale of 10 and a growth
    // of 1.5, the third visit gives 3.375 * 10 = 33.75, which SaturatedAmount turns into an int. A
    // growth of 1 pays the plain scale every time.
    int BallanceValueRC(int progressionScale, float growth) const {
        return progression::SaturatedAmount(std::pow(growth, static_cast<float>(timesWorldCompleted)) *
                                            static_cast<float>(progressionScale));
    }

    Sequence RunCeremony() {
        co_await ceremony->OpenBoxAndGiveFoods();
        // The offer to double ends with the foods, before the amounts are animated.
        videoAdButtonObj->SetActive(false);
        co_await ceremony->AnimateBallanceReward();
        co_await Seconds(secondsToReadAmounts);
        co_await ceremony->PayAmounts();

        Constants::newTrophyPiecesCollected = true;
        UIManager::Instance()->DeactivateDialog(DialogReferenceId::WorldRewardsDialog,
                                                DialogDeactivation::Instant, CloseDialog);
    }

    void VideoWatchedRewardUser() {
        ceremony->rewardMultiplyer = 2;
        videoAdButtonObj->SetActive(false);
    }

    // Takes back a doubling but closes nothing, as the end of RunCeremony does that.
    void CloseButtonClicked() { ceremony->rewardMultiplyer = 1; }

    static void CloseDialog() {
        // Reads and lowers the tutorial flag in one step, so the tutorial is marked complete only
        // by the ceremony that ends it. Being static, this callback needs nothing from the dialog
        // that has just been deactivated.
        if (std::exchange(Constants::tutorial, false)) {
            Constants::tutorial_secondTimeMainRoom = true;
            PlayerPrefs::SetString(SavedKeys::tutorialComplete, "complete");
        }
        UIManager::Instance()->LoadMainScene();
    }

    Handle<GiftCeremony> ceremony;
    Handle<Object> closeDialogBtn;
    Handle<Object> videoAdButtonObj;

    /// This visit included.
    int timesWorldCompleted = 0;
};

const ComponentRegistration<WorldRewardsNewDialog> registration;

}  // namespace
}  // namespace timetravel
