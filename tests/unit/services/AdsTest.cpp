#include "house/bathroom/BathroomChannels.h"
#include "house/bathroom/SinkChannels.h"
#include "house/kitchen/FoodShopChannels.h"
#include "minigames/framework/MiniGamesContinueChannels.h"
#include "minigames/framework/MiniGamesGameOverChannels.h"
#include "progression/DailyRewardsChannels.h"
#include "progression/EnergyPotionChannels.h"
#include "progression/ShopChannels.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedPresentController.h"
#include "timetravel/rewards/WorldRewardsChannels.h"
#include "timetravel/worlds/WorldItemsChannels.h"

namespace services {
namespace {

using testing::ElementsAre;
using Manner = platform::ServiceLine::Manner;

class AdsTest : public ServicesTest {
protected:
    static AdsManager& Ads() { return *AdsManager::Instance(); }

    // An ad has to be loaded before it can be shown, and on screen before it can be closed, so a
    // Settle follows each step. With toTheEnd false the player leaves the video early, which must
    // not earn a reward.
    void Watch(AdPlacement placement, bool toTheEnd) {
        Ads().LoadAd(GameAds::Of(placement));
        Settle();
        Ads().ShowAd(GameAds::Of(placement));
        Settle();
        outside.ads.CloseFullScreen(toTheEnd);
        Settle();
    }

    // As a member of the derived fixture it is destroyed before the device in the base class, so
    // its destructor still finds the line from which it takes its recorder.
    RequestLog requests{outside.ads.line};
    Tracked listener;
};

TEST_F(AdsTest, EachWatchedVideoReachesItsOwnFeatureOnce) {
    using enum AdPlacement;
    const std::pair<AdPlacement, Channel<>*> routes[] = {
        {RewardedPresent, &RewardedPresentChannels::presentVideoWatchedEvent},
        {RewardedDailyOffer, &progression::DailyRewardsChannels::dailyVideoWatchedEvent},
        {RewardedSpecAnimations, &timetravel::WorldItemsChannels::specAnimationVideoWatchedEvent},
        {RewardedFoodItem, &house::FoodShopChannels::videoForFoodWatchedEvent},
        {RewardedToothbrush, &house::SinkChannels::watchedVideoForToothbrushEvent},
        {RewardedBathSoap, &house::BathroomChannels::videoForSoapWatchedEvent},
        {RewardedPotions, &progression::EnergyPotionChannels::videoWatchedRewardUserEvent},
        {RewardedShopCurrency, &progression::ShopChannels::videoShopForCoinsWatchedEvent},
        {RewardedMiniGameGameOver, &minigames::MiniGamesGameOverChannels::videoWatchedRewardUserEvent},
        {RewardedLvlUpDoubleReward, &timetravel::WorldRewardsChannels::timeTravelRewardsVideoWatchedEvent},
        {InterstitialRewardedMiniGameRevive_rwi,
         &minigames::MiniGamesContinueChannels::interstitialVideoForReviveEvent},
        {InterstitialRewardedMiniGameRevive_rwv,
         &minigames::MiniGamesContinueChannels::interstitialVideoForReviveEvent},
    };
    // Has to exist before the services start, or the "start" request would be missing from the
    // names checked at the end.
    const RequestLog attribution(outside.attribution.line);
    StartServices();
    std::vector<const Channel<>*> raised;
    for (const auto& [placement, channel] : routes) {
        // The revive channel stands in two routes. Without this removal its second turn would add
        // a second handler, and one video would be noted twice.
        channel->Remove(&listener);
        channel->Add(&listener, [&raised, channel] { raised.push_back(channel); });
    }
    for (const auto& [placement, channel] : routes) {
        // The early close comes first and must add nothing, so the single entry expected below can
        // only come from the second viewing. The exchange empties the list for the next placement.
        Watch(placement, false);
        Watch(placement, true);
        EXPECT_THAT(std::exchange(raised, {}), ElementsAre(channel)) << EnumName(placement);
    }
    // Twelve videos are watched to the end, yet only four milestones are reported, once each and
    // after the start.
    EXPECT_THAT(attribution.Names(),
                ElementsAre("start", "rw_watched_01", "rw_watched_03", "rw_watched_05", "rw_watched_10"));
}

TEST_F(AdsTest, NoticesComeInOrderAndAClosedVideoIsLoadedAgain) {
    // The service counts in millionths, so 550,000 becomes the 0.55 that is read from the saved
    // earnings below.
    outside.ads.revenueMicros = 550'000;
    StartServices();
    // This first load is finished before anyone listens. The load inside Watch then finds the ad
    // ready, which is why the notices begin with PresentedToUser.
    Ads().LoadAd(GameAds::RewardedPresent());
    Settle();

    std::vector<std::string> heard;
    Ads().adStateChangedClassEvent.Add(
        &listener, [&](const GameAdInfo&, AdState state) { heard.emplace_back(EnumName(state)); });
    Ads().adPaidEvent.Add(
        &listener, [&](const GameAdInfo&, std::int64_t, const std::string&) { heard.emplace_back("paid"); });
    Ads().userReceivedReward.Add(&listener, [&](const GameAdInfo&) { heard.emplace_back("reward"); });
    Watch(AdPlacement::RewardedPresent, true);

    // The reward has to come before Closed. The last two notices belong to a load that the manager
    // starts by itself once the old ad is destroyed.
    EXPECT_THAT(heard, ElementsAre("PresentedToUser", "paid", "reward", "Closed", "Destroyed",
                                   "InProcessOfLoading", "Loaded"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("USER_TOTAL_EARNINGS_PREFS_KEY"), 0.55f);
    // Earnings of 0.55 have passed the floor of 0.50 but not that of 1.00, so just the first of
    // these two keys is saved.
    EXPECT_TRUE(PlayerPrefs::HasKey("logFloorPrefsKeyPrefix_ltv_00050"));
    EXPECT_FALSE(PlayerPrefs::HasKey("logFloorPrefsKeyPrefix_ltv_00100"));
}

TEST_F(AdsTest, AnAdThatCannotBeShownAnswersFalseAndLeavesNothingOpen) {
    StartServices();
    const GameAdInfo video = GameAds::RewardedPresent();
    std::vector<bool> answers;
    const auto show = [&](const GameAdInfo& ad) {
        Ads().ShowAd(ad, [&](bool opened) { answers.push_back(opened); });
        Settle();
    };

    // Two ways to have nothing to show: the first ad was requested but its load failed, and the
    // second was not requested at all.
    outside.ads.line.SetManner(Manner::Failing);
    Ads().LoadAd(video);
    Settle();
    show(video);
    show(GameAds::RewardedTv());

    // Here the load succeeds and the showing fails. The Settle in between lets the load be
    // answered before the service changes its manner.
    outside.ads.line.SetManner(Manner::Prompt);
    Ads().LoadAd(video);
    Settle();
    outside.ads.line.SetManner(Manner::Failing);
    show(video);

    // Three calls give exactly three answers, so a caller waiting for the callback is answered
    // once even when the ad fails.
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_FALSE(Ads().adIsOpened);
}

TEST_F(AdsTest, ASecondRequestToShowTheSameAdOpensNoSecondCard) {
    StartServices();
    Ads().LoadAd(GameAds::InterstitialSleep());
    Settle();
    Ads().ShowAd(GameAds::InterstitialSleep());
    // No frame passes between the two calls, so the second arrives while the first is still on its
    // way.
    Ads().ShowAd(GameAds::InterstitialSleep());
    Settle();
    EXPECT_THAT(requests.Values("show", "format"), ElementsAre("interstitial"));
}

TEST_F(AdsTest, AnAdIsRequestedOnceUntilItIsAnHourOld) {
    StartServices("AdsManager: {useTestAds: true}");
    // Asks twice in a row, so a load that is still pending must not be repeated either. The result
    // holds all load requests since the test began, not just those of this round.
    const auto loadAfter = [&](double seconds) {
        world.PassRealTime(seconds);
        Ads().LoadAd(GameAds::RewardedPresent());
        Ads().LoadAd(GameAds::RewardedPresent());
        Settle();
        return requests.Values("load", "unit");
    };
    EXPECT_THAT(loadAfter(0), ElementsAre("test/rewarded"));
    EXPECT_EQ(loadAfter(3599).size(), 1u);
    // 3599 and 2 seconds make 3601, just past the hour of 3600, so the ad is requested a second
    // time.
    EXPECT_EQ(loadAfter(2).size(), 2u);

    EXPECT_TRUE(Ads().IsAdLoaded(GameAds::RewardedPresent()));
    // The ad is still loaded, but during the tutorial it is reported as not loaded. The fixture's
    // destructor restores the flag.
    Constants::tutorial = true;
    EXPECT_FALSE(Ads().IsAdLoaded(GameAds::RewardedPresent()));
}

TEST_F(AdsTest, TheAudienceFollowsTheAge) {
    for (const int age : {12, 13, 15, 16, 17, 18}) {
        PlayerPrefs::SetInt("userAgePrefsKey", age);
        StartServices();
        // Removing the manager lets the next round start a new one, which sends its audience for
        // the age just saved. This gives one request for each age.
        AdsManager::Instance()->Owner().DestroyNow();
    }
    EXPECT_THAT(requests.Values("audience", "childDirected"),
                ElementsAre("true", "false", "false", "false", "false", "false"));
    // The ages on both sides of each limit are tried: 12 is child-directed, 13 and 15 get PG, 16
    // and 17 get T, and 18 has no limit on the rating.
    EXPECT_THAT(requests.Values("audience", "rating"), ElementsAre("any", "PG", "PG", "T", "T", "any"));
}

TEST_F(AdsTest, TheGiftBoxComesOutOnlyWhenItsVideoIsLoaded) {
    StartServices();
    const Object& room = Build(R"(
RewardedPresentController: {mainCameraRef: ., presentObj: PresentAd}
children: {PresentAd: {active: false}})");
    const auto showsAfter = [&](bool request) {
        RewardedPresentController::setRewardedPresentEvent.Raise(request);
        return room.Child(0).IsActive();
    };
    // The test loads no video itself. The first request finds none, and after a few frames the
    // same request succeeds.
    EXPECT_FALSE(showsAfter(true));
    Settle();
    EXPECT_TRUE(showsAfter(true));
    Constants::tutorial = true;
    // During the tutorial a request to put the box away is ignored, so it stays out until the same
    // request is repeated afterwards.
    EXPECT_TRUE(showsAfter(false));
    Constants::tutorial = false;
    EXPECT_FALSE(showsAfter(false));
}

TEST_F(AdsTest, TheBannerComesBackAfterAClickAndAHide) {
    StartServices();
    // The banner is not requested here, so the longer wait gives the manager time to load it.
    Settle(60);
    Ads().ShowAd(GameAds::BannerGameplay());
    outside.ads.ClickBanner();
    Settle();
    Ads().HideBannerAd(GameAds::BannerGameplay());
    // Both the service's view and the game's own flag must be false here, and both true again
    // below, straight after ShowAd and without another frame.
    EXPECT_FALSE(outside.ads.IsBannerShowing() || Constants::bannerIsActive);
    Ads().ShowAd(GameAds::BannerGameplay());
    EXPECT_TRUE(outside.ads.IsBannerShowing() && Constants::bannerIsActive);
}

}  // namespace
}  // namespace services
