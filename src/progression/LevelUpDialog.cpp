#include "progression/LevelUpDialog.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/ui/UIManager.h"
#include "progression/CurrencyPrize.h"
#include "progression/EconomyManager.h"
#include "progression/FoodPrizes.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "timetravel/timemachine/CandyAndTimeMachineChannels.h"

namespace progression {
namespace {

using services::AdsManager;
using services::AnalyticsManager;
using services::GameAds;

const ComponentRegistration<LevelUpDialog> registration;

/// The box's clip throws off its lid at this moment.
constexpr float boxOpeningSeconds = 1.7f;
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
    schema.Required("confetiVFX", &LevelUpDialog::confetiVFX);
    schema.Required("glowVFX", &LevelUpDialog::glowVFX);
    schema.Required("foods", &LevelUpDialog::foods);
    schema.Required("coins", &LevelUpDialog::coins);
    schema.Required("candy", &LevelUpDialog::candy);
    schema.Required("closeDialogBtn", &LevelUpDialog::closeDialogBtn);
    schema.Required("videoAdButtonObj", &LevelUpDialog::videoAdButtonObj);
    schema.Operation("CloseDialogOnButton", &LevelUpDialog::CloseDialogOnButton);
    schema.Operation("DoubleRewardButtonClicked", &LevelUpDialog::DoubleRewardButtonClicked);
}

void LevelUpDialog::CloseDialogOnButton() {
    if (std::exchange(moveBallance, true)) return;
    AnalyticsManager::Instance()->LogFTUEEvent("ftu1_011_level_2_screen_exit");
}

void LevelUpDialog::DoubleRewardButtonClicked() {
    if (moveBallance) return;
    AudioManager::Instance()->PlaySound(SoundList::UIClick_General);
    AdsManager::Instance()->ShowAd(GameAds::RewardedLvlUpDoubleReward());
}

void LevelUpDialog::OnEnable() {
    Constants::isLevelingUp = true;
    reward = LevelReward::For(Constants::level);
    foodsAreOwed = true;
    rewardIsOwed = true;
    videoWatched = false;
    moveBallance = false;

    levelTXT->SetText(fmt::format("LEVEL {}", Constants::level));
    ShowButtons(false);
    videoForDoubleRewardWatchedEvent.Add(this, &LevelUpDialog::DoubleRewardVideoWatched);
    Start(RunCeremony());
}

void LevelUpDialog::OnDisable() {
    Constants::isLevelingUp = false;
    videoForDoubleRewardWatchedEvent.Clear();
    GiveFoods();
    Credit();
    confetiVFX->SetActive(false);
    glowVFX->SetActive(false);
    if (AudioManager::HasInstance()) AudioManager::Current()->StopSound(SoundList::LevelUp_BoxOpenLoop);
}

Sequence LevelUpDialog::RunCeremony() {
    co_await Seconds(boxOpeningSeconds);
    OpenBox();
    co_await foods->AnimateFoodReward();

    Start(coins->PopUp(reward.coins));
    co_await candy->PopUp(reward.diamonds);
    ShowButtons(true);
    co_await Until([this] { return moveBallance; });

    ShowButtons(false);
    Credit();
    AudioManager::Instance()->PlaySound(SoundList::Reward_PickUp);
    Start(coins->FlyAway());
    co_await candy->FlyAway();
    CloseDialog();
}

void LevelUpDialog::OpenBox() {
    confetiVFX->SetActive(true);
    glowVFX->SetActive(true);
    AudioManager::Instance()->PlaySound(SoundList::LevelUp_BoxOpen);
    GiveFoods();
    AudioManager::Instance()->PlaySound(SoundList::LevelUp_BoxOpenLoop);
}

void LevelUpDialog::ShowButtons(bool shown) {
    closeDialogBtn->SetActive(shown);
    videoAdButtonObj->SetActive(shown && Constants::level != firstLevelReached &&
                                AdsManager::Instance()->IsAdLoaded(GameAds::RewardedLvlUpDoubleReward()));
}

void LevelUpDialog::DoubleRewardVideoWatched() {
    if (!std::exchange(moveBallance, true)) videoWatched = true;
}

void LevelUpDialog::GiveFoods() {
    if (std::exchange(foodsAreOwed, false)) foods->GetFoodReward();
}

void LevelUpDialog::Credit() {
    if (!std::exchange(rewardIsOwed, false)) return;
    const int rewardMultiplyer = videoWatched ? 2 : 1;
    const auto pay = [rewardMultiplyer](CurrencyType currency, int amount) {
        EconomyManager::Current()->IncrementValue(currency, amount * rewardMultiplyer);
        AnalyticsManager::Instance()->LogEconomyEarnVirtualCurrency(
            currency, services::SourceTypeForLog::free, services::EarnPlacementTypeForLog::level_up,
            amount * rewardMultiplyer);
    };
    pay(CurrencyType::Coins, reward.coins);
    pay(CurrencyType::Diamonds, reward.diamonds);
}

void LevelUpDialog::CloseDialog() {
    if (!videoWatched && !Constants::tutorial) AdsManager::Instance()->ShowAd(GameAds::InterstitialLevelUp());
    UIManager::Instance()->DeactivateDialog(DialogReferenceId::LevelUpDialog, DialogDeactivation::Instant,
                                            StartTimeMachineSequenceForTutorial);
}

}  // namespace progression
