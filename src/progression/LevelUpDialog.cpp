/*
 * Runs the level-up dialog from the promise of a reward to its payment. OnEnable makes the promise
 * and starts RunCeremony, which plays the gift box's acts and then waits for moveBallance. Either
 * the close button or a watched video sets that flag, and the first to do so decides whether the
 * reward is doubled. The amounts are paid after that, and the dialog closes itself.
 */
#include "progression/LevelUpDialog.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/ui/UIManager.h"
#include "progression/GiftCeremony.h"
#include "progression/LevelReward.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "timetravel/timemachine/CandyAndTimeMachineChannels.h"

namespace progression {
namespace {

using services::AdsManager;
using services::AnalyticsManager;
using services::GameAds;

const ComponentRegistration<LevelUpDialog> registration;

/// The tutorial's level, which offers no video.
constexpr int firstLevelReached = 2;

void StartTimeMachineSequenceForTutorial() {
    if (Constants::tutorial && Constants::secondTimeLivingroomForTutorial) {
        timetravel::CandyAndTimeMachineChannels::startCandySequenceEvent.Raise();
    }
}

}  // namespace

void LevelUpDialog::Describe(Schema<LevelUpDialog>& schema) {
    schema.Required("levelTXT", &LevelUpDialog::levelTXT);
    schema.Required("ceremony", &LevelUpDialog::ceremony);
    schema.Required("closeDialogBtn", &LevelUpDialog::closeDialogBtn);
    schema.Required("videoAdButtonObj", &LevelUpDialog::videoAdButtonObj);
    schema.Operation("CloseDialogOnButton", &LevelUpDialog::CloseDialogOnButton);
    schema.Operation("DoubleRewardButtonClicked", &LevelUpDialog::DoubleRewardButtonClicked);
}

void LevelUpDialog::CloseDialogOnButton() {
    // A second press, or one after the video has counted, stops here and is not logged.
    if (std::exchange(moveBallance, true)) return;
    AnalyticsManager::Instance()->LogFTUEEvent("ftu1_011_level_2_screen_exit");
}

void LevelUpDialog::DoubleRewardButtonClicked() {
    // Asking for the video doesn't release the reward; that waits for DoubleRewardVideoWatched, so
    // a video that isn't finished leaves both buttons usable.
    if (moveBallance) return;
    PlaySound(SoundList::UIClick_General);
    AdsManager::Instance()->ShowAd(GameAds::RewardedLvlUpDoubleReward());
}

void LevelUpDialog::OnEnable() {
    // ProgressManager holds the time machine's countdown while this is set.
    Constants::isLevelingUp = true;
    const LevelReward reward = LevelReward::For(Constants::level);
    // Has to come before RunCeremony, whose acts pay what was promised here.
    ceremony->Promise({reward.coins, reward.diamonds, services::EarnPlacementTypeForLog::level_up});
    moveBallance = false;

    levelTXT->SetText(fmt::format("LEVEL {}", Constants::level));
    ShowButtons(false);
    videoForDoubleRewardWatchedEvent.Add(this, &LevelUpDialog::DoubleRewardVideoWatched);
    Start(RunCeremony());
}

void LevelUpDialog::OnDisable() {
    Constants::isLevelingUp = false;
    // Empties the shared channel, including listeners that others may have added.
    videoForDoubleRewardWatchedEvent.Clear();
}

Sequence LevelUpDialog::RunCeremony() {
    co_await ceremony->OpenBoxAndGiveFoods();
    co_await ceremony->AnimateBallanceReward();
    ShowButtons(true);
    co_await Until([this] { return moveBallance; });

    ShowButtons(false);
    co_await ceremony->PayAmounts();
    CloseDialog();
}

void LevelUpDialog::ShowButtons(bool shown) {
    closeDialogBtn->SetActive(shown);
    // The ad is checked when the buttons appear; one that loads later doesn't bring the button up.
    videoAdButtonObj->SetActive(shown && Constants::level != firstLevelReached &&
                                AdsManager::Instance()->IsAdLoaded(GameAds::RewardedLvlUpDoubleReward()));
}

void LevelUpDialog::DoubleRewardVideoWatched() {
    // The multiplier is set before RunCeremony can go on to PayAmounts. If the close button came
    // first, the reward stays single.
    if (!std::exchange(moveBallance, true)) ceremony->rewardMultiplyer = 2;
}

void LevelUpDialog::CloseDialog() {
    const bool videoWatched = ceremony->rewardMultiplyer > 1;
    // Whoever has watched the video is spared the interstitial, as is a player in the tutorial.
    if (!videoWatched && !Constants::tutorial) AdsManager::Instance()->ShowAd(GameAds::InterstitialLevelUp());
    UIManager::Instance()->DeactivateDialog(DialogReferenceId::LevelUpDialog, DialogDeactivation::Instant,
                                            StartTimeMachineSequenceForTutorial);
}

}  // namespace progression
