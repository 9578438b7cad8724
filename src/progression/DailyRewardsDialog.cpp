/*
 * Runs the daily gift dialog as a small state machine: the player opens one gift for free, and may
 * open another by watching a video. The stage goes from Choosing through OpeningBox to Collected,
 * and with a video on through VideoPending and OpeningBox to Collected again. Amounts are drawn
 * for all gifts when the dialog is enabled, so a tap merely reveals one. The gift being opened is
 * held in rewardId until PayOpeningGift pays it, either at the reveal or when the dialog is
 * disabled.
 */
#include "progression/DailyRewardsDialog.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Chance.h"
#include "progression/EconomyManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace progression {
namespace {

using services::AdsManager;
using services::AnalyticsManager;
using services::GameAds;

const ComponentRegistration<DailyRewardsDialog> registration;
const ComponentRegistration<DailyRewardsDialog::DailyGifts> giftRegistration;

constexpr std::string_view boxJumpTrigger = "BoxJump";
// The dialog needs at least this many gifts, since AnimateRandomBox picks an index from 0 to 3 and
// at() throws beyond the end.
constexpr int jumpingBoxes = 4;
constexpr float secondsToFirstJump = 1;
constexpr float secondsBetweenJumps = 3;
constexpr float boxOpeningSeconds = 0.8f;

}  // namespace

void DailyRewardsDialog::DailyGifts::Describe(Schema<DailyGifts>& schema) {
    schema.Required("giftObject", &DailyGifts::giftObject);
    schema.Required("giftOpenVFX", &DailyGifts::giftOpenVFX);
    schema.Required("giftButtonObj", &DailyGifts::giftButtonObj);
    schema.Required("adObj", &DailyGifts::adObj);
    schema.Required("rewardHolder", &DailyGifts::rewardHolder);
    schema.Required("rewardObjectCandy", &DailyGifts::rewardObjectCandy);
    schema.Required("rewardObjectCoins", &DailyGifts::rewardObjectCoins);
    schema.Required("rewardCandyTXT", &DailyGifts::rewardCandyTXT);
    schema.Required("rewardCoinsTXT", &DailyGifts::rewardCoinsTXT);
}

void DailyRewardsDialog::Describe(Schema<DailyRewardsDialog>& schema) {
    schema.Required("dailyGifts", &DailyRewardsDialog::dailyGifts);
    schema.Required("tapToContinueObj", &DailyRewardsDialog::tapToContinueObj);
    schema.Required("closeDialogButton", &DailyRewardsDialog::closeDialogButton);
    schema.Operation("OpenGiftOnButtonClick", &DailyRewardsDialog::OpenGiftOnButtonClick);
    schema.Operation("CloseDialogOnButtonClick", &DailyRewardsDialog::CloseDialogOnButtonClick);
}

// Taps while a box opens or a video is pending fall through both branches, so a quick second tap
// cannot open a second gift.
void DailyRewardsDialog::OpenGiftOnButtonClick(int giftId) {
    if (stage == Stage::Choosing) {
        OpenGift(giftId);
    } else if (stage == Stage::Collected && videoAdLoaded) {
        PlayVideoFor(giftId);
    }
}

void DailyRewardsDialog::CloseDialogOnButtonClick() {
    // Keeps the dialog open until a gift has been collected, and while a video or an opening is
    // under way.
    if (stage != Stage::Collected) return;
    CloseAtOnce();
}

void DailyRewardsDialog::OnEnable() {
    stage = Stage::Choosing;
    videoWatched = false;
    SetGiftRewards();
    // Clears the offer that an earlier showing may have left up.
    ShowVideoOffer(false);
    tapToContinueObj->SetActive(false);
    closeDialogButton->SetActive(false);
    Start(AnimateRandomBox());

    dailyVideoWatchedEvent.Add(this, &DailyRewardsDialog::VideoWatchedRewardUser);
    AdsManager::Instance()->adClosedEvent.Add(this, [this](const services::GameAdInfo&) { VideoEnded(); });
    AdsManager::Instance()->LoadAd(GameAds::RewardedDailyOffer());
}

// A box that was tapped, or paid for with a video, is not lost to a quit in the moment it takes to open.
void DailyRewardsDialog::OnDisable() {
    PayOpeningGift();
    dailyVideoWatchedEvent.Clear();
    // The ad manager may already be gone when the dialog is disabled.
    if (AdsManager::HasInstance()) AdsManager::Current()->adClosedEvent.Remove(this);
}

void DailyRewardsDialog::SetGiftRewards() {
    const auto rewards = AnalyticsManager::RemoteConfig().Return_rewards_daily_reward().rewards;
    // Entries are added in the order of dailyGifts, so a gift's id is also its index here.
    rewardsList.clear();
    for (const Handle<DailyGifts>& gift : dailyGifts) {
        const bool holdsDiamonds = Chance(rewards.hard_currency.probability);
        const auto& range = holdsDiamonds ? rewards.hard_currency : rewards.soft_currency;
        // Random::Range leaves out its upper bound, hence the + 1: for 5 to 10 it is called with 5
        // and 11 and can yield 10.
        const int amount = Random::Range(range.min_amount, range.max_amount + 1);
        rewardsList.push_back({holdsDiamonds ? CurrencyType::Diamonds : CurrencyType::Coins, amount});

        (holdsDiamonds ? gift->rewardCandyTXT : gift->rewardCoinsTXT)->SetText(std::to_string(amount));
        gift->rewardObjectCandy->SetActive(holdsDiamonds);
        gift->rewardObjectCoins->SetActive(!holdsDiamonds);
        gift->rewardHolder->SetActive(false);
        gift->giftOpenVFX->SetActive(false);
        gift->giftObject->Owner().SetActive(true);
        gift->giftButtonObj->SetActive(true);
    }
}

Sequence DailyRewardsDialog::AnimateRandomBox() {
    co_await Seconds(secondsToFirstJump);
    // The loop has no end of its own and does not look at the stage.
    while (true) {
        dailyGifts.at(Random::Range(0, jumpingBoxes))->giftObject->SetTrigger(boxJumpTrigger);
        PlaySound(counter == 0 ? SoundList::Daily_Gift_Jump_1 : SoundList::Daily_Gift_Jump_2);
        // Flips between 0 and 1, so the two jump sounds take turns.
        counter = 1 - counter;
        co_await Seconds(secondsBetweenJumps);
    }
}

void DailyRewardsDialog::PlayVideoFor(int giftId) {
    // The watched event carries no id, so the gift is remembered here for VideoWatchedRewardUser.
    selectedGiftID = giftId;
    // Set before ShowAd, so that a report arriving during that call already finds the right stage.
    stage = Stage::VideoPending;
    AdsManager::Instance()->ShowAd(GameAds::RewardedDailyOffer(), [self = Handle(this)](bool shown) {
        // The dialog may be destroyed before the answer comes, which the handle detects. After a
        // video that was shown, adClosedEvent ends the wait instead.
        if (self && !shown) self->VideoEnded();
    });
}

void DailyRewardsDialog::VideoWatchedRewardUser() {
    // Ignores a repeated report, which would otherwise open the gift again.
    if (stage != Stage::VideoPending) return;
    // Set before the gift opens, so that its payment is logged as rewarded even if the dialog is
    // disabled midway. It also rules out another video until the dialog is enabled again.
    videoWatched = true;
    OpenGift(selectedGiftID);
}

// A reward is reported before its video closes, so one that is still pending here has not been earned.
void DailyRewardsDialog::VideoEnded() {
    // After a reward the stage has already moved on, and the closing video changes nothing.
    // Without one, videoAdLoaded is still set, so the player can try again.
    if (stage == Stage::VideoPending) stage = Stage::Collected;
}

void DailyRewardsDialog::OpenGift(int giftId) {
    stage = Stage::OpeningBox;
    ShowVideoOffer(false);
    dailyGifts.at(giftId)->giftOpenVFX->SetActive(true);
    dailyGifts.at(giftId)->giftButtonObj->SetActive(false);
    // From here on the gift is owed, and OnDisable pays it if the reveal does not come.
    rewardId = giftId;
    Start(RevealReward(giftId));
}

Sequence DailyRewardsDialog::RevealReward(int giftId) {
    co_await Seconds(boxOpeningSeconds);
    SetRewardOnOpen(giftId);
}

void DailyRewardsDialog::SetRewardOnOpen(int giftId) {
    dailyGifts[giftId]->giftObject->Owner().SetActive(false);
    dailyGifts[giftId]->rewardHolder->SetActive(true);
    PayOpeningGift();
    PlaySound(SoundList::Daily_Box_Open);

    stage = Stage::Collected;
    tapToContinueObj->SetActive(true);
    closeDialogButton->SetActive(true);
    // The ad is checked just once, at this moment, so one that finishes loading later brings up no
    // offer.
    ShowVideoOffer(!videoWatched && AdsManager::Instance()->IsAdLoaded(GameAds::RewardedDailyOffer()));
}

void DailyRewardsDialog::PayOpeningGift() {
    if (!rewardId) return;
    // The exchange empties rewardId as it reads it, so each gift is paid once: with 2 in it,
    // rewardsList[2] is paid, and the next call returns above.
    const auto [currencyType, rewardValue] = rewardsList[*std::exchange(rewardId, std::nullopt)];
    EconomyManager::Instance()->IncrementValue(currencyType, rewardValue);
    AnalyticsManager::Instance()->LogEconomyEarnVirtualCurrency(
        currencyType, videoWatched ? services::SourceTypeForLog::rewarded : services::SourceTypeForLog::free,
        services::EarnPlacementTypeForLog::daily_reward, rewardValue);
}

void DailyRewardsDialog::ShowVideoOffer(bool shown) {
    // Kept in step with the ad marks, so a tap on another gift starts a video just while the marks
    // show.
    videoAdLoaded = shown;
    for (const Handle<DailyGifts>& gift : dailyGifts) gift->adObj->SetActive(shown);
}

}  // namespace progression
