/*
 * Keeps one ad object for each placement and takes it from loading to showing to closing. LoadAd
 * creates the object on first use, and ShowAd shows it only once it is loaded. What follows comes
 * back through the channels joined in OnWake, whose handlers clear the flags, reload, log and pass
 * rewards on. The first frame counts the session before it schedules the first loads, because that
 * count decides whether the session-start interstitial may load. Pausing and resuming the app
 * drive the app-open ad.
 */
#include "services/ads/AdsManager.h"

#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "platform/services/OutsideServices.h"
#include "progression/Amounts.h"
#include "services/ads/BannerAdObject.h"
#include "services/ads/FullScreenAdObject.h"
#include "services/ads/InterstitialAdObject.h"
#include "services/ads/RewardedInterstitialObject.h"
#include "services/ads/RewardedVideoAdController.h"
#include "services/ads/RewardedVideoAdObject.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/UserEarningsController.h"
#include "services/consent/GDPRController.h"

namespace services {
namespace {

const ComponentRegistration<AdsManager> registration;

constexpr float firstLoadDelay = 1;
constexpr float secondsAwayForAppOpenAd = 60;
constexpr float microsPerDollar = 1'000'000;

/// Every start counts as the first until the tutorial is complete.
void CountSession() {
    const bool pastTutorial = PlayerPrefs::HasKey(SavedKeys::tutorialComplete);
    // Past the tutorial a saved 4 becomes 5. Before that, 1 is written at each start, so
    // FirstTimeInApp stays true.
    Constants::currentSession = pastTutorial ? progression::SavedAmount(SavedKeys::session, 0) + 1 : 1;
    PlayerPrefs::SetInt(SavedKeys::session, Constants::currentSession);
}

platform::AdAudience AudienceByAge() {
    using Rating = platform::AdAudience::Rating;
    constexpr int teenRatingAge = 16;
    constexpr int adultAge = 18;

    const int age = GDPRController::UserAge();
    platform::AdAudience audience{.childDirected = GDPRController::IsUserUnderAge()};
    // Age 15 gets PG, 16 and 17 get T, and from 18 the default rating stays. A child-directed
    // audience also keeps the default, as that flag is set instead.
    if (!audience.childDirected && age < adultAge)
        audience.maxContentRating = age < teenRatingAge ? Rating::PG : Rating::T;

    Log::Info("GDPR_TAG User age {}, content rating {}", age, EnumName(audience.maxContentRating));
    Log::Info("GDPR_TAG User is under age---> {}", audience.childDirected ? "True" : "False");
    return audience;
}

std::shared_ptr<BaseAd> CreateAdInstance(const GameAdInfo& info) {
    switch (info.adType) {
        case AdType::Interstitial: return std::make_shared<InterstitialAdObject>(info);
        case AdType::RegularBanner:
        case AdType::AdaptiveBanner: return std::make_shared<BannerAdObject>(info);
        case AdType::RewardedVideo: return std::make_shared<RewardedVideoAdObject>(info);
        case AdType::AppOpenAd: return std::make_shared<AppOpenAdObject>(info);
        case AdType::RewardedeInterstitial: return std::make_shared<RewardedInterstitialObject>(info);
        // LoadAd takes null as a type it cannot serve and stores nothing.
        default: return nullptr;
    }
}

bool ReloadsWhenClosed(const GameAdInfo& info) {
    // Interstitials reload except the session-start one, and both rewarded types reload as well.
    // Banners and app-open ads do not; OnPause loads the latter as the player leaves.
    if (info.adType == AdType::Interstitial) return info.adPlacement != AdPlacement::InterstitialSessionStart;
    return info.adType == AdType::RewardedVideo || info.adType == AdType::RewardedeInterstitial;
}

}  // namespace

void AdsManager::Describe(Schema<AdsManager>& schema) {
    schema.Required("rewardedVideoAdController", &AdsManager::rewardedVideoAdController);
    schema.Field("useTestAds", &AdsManager::useTestAds);
}

void AdsManager::LoadAd(const GameAdInfo& gameAdInfo) {
    const AdPlacement placement = gameAdInfo.adPlacement;
    if (!GameAds::IsEnabled(placement)) return;
    // Reads the saved session number, so CountSession must have run first. In session 1 this ad is
    // not even created.
    if (placement == AdPlacement::InterstitialSessionStart && FirstTimeInApp()) return;

    // An existing object is kept, so a reload after closing goes to the same ad instead of
    // replacing it.
    if (!FindAd(gameAdInfo)) {
        std::shared_ptr<BaseAd> ad = CreateAdInstance(gameAdInfo);
        if (!ad) return;
        _allGameAds[placement] = std::move(ad);
    }
    FindAd(gameAdInfo)->LoadAd();
}

void AdsManager::ShowAd(const GameAdInfo& gameAdInfo, AdShownWithSuccess adShownWithSuccess) {
    if (_allGameAds.empty()) return;
    BaseAd* ad = FindAd(gameAdInfo);
    if (!ad || !ad->IsAdLoaded()) {
        // A refused show answers within this call and leaves adIsOpened as it was.
        if (adShownWithSuccess) adShownWithSuccess(false);
        Log::Error("{}", ad ? "Ad was not loaded, so we couldn't show it"
                            : "Ad not found in dictionary, it was either destroyed or load was not called");
        return;
    }
    Log::Info("AdsManager, ShowAd {}", EnumName(gameAdInfo.adPlacement));
    // A banner never closes, so it would leave the flag set.
    if (!gameAdInfo.IsBanner()) adIsOpened = true;
    // The flag is set before the ad opens, and is cleared when HandleStateChanged hears that it
    // closed or HandleReward hears of a reward.
    ad->ShowAd(std::move(adShownWithSuccess));
}

// Answers no throughout the tutorial, even for an ad that is ready. ShowAd asks the ad object
// itself, so this rule does not hold it back.
bool AdsManager::IsAdLoaded(const GameAdInfo& gameAdInfo) const {
    const BaseAd* ad = FindAd(gameAdInfo);
    return !Constants::tutorial && ad && ad->IsAdLoaded();
}

void AdsManager::HideBannerAd(const GameAdInfo& gameAdInfo) {
    // The cast gives null both for a placement without an ad and for an ad that is no banner, so
    // either request does nothing.
    if (auto* banner = dynamic_cast<BannerAdObject*>(FindAd(gameAdInfo))) banner->HideAdImplementation();
}

void AdsManager::DestroyAd(const GameAdInfo& gameAdInfo) {
    // The entry leaves the map before the ad is destroyed, so a handler that runs meanwhile no
    // longer finds it. A placement without an ad yields an empty node and is skipped.
    if (const auto entry = _allGameAds.extract(gameAdInfo.adPlacement)) entry.mapped()->DestroyAd();
}

void AdsManager::DestroyAllAds() {
    // The map is emptied first and the loop walks the old contents, so a change to the map during
    // a DestroyAd call cannot upset the iteration.
    for (const auto& [placement, ad] : std::exchange(_allGameAds, {})) ad->DestroyAd();
}

bool AdsManager::FirstTimeInApp() {
    const int session = PlayerPrefs::GetInt(SavedKeys::session);
    Log::Info("Session -> {}", session);
    return session == 1;
}

void AdsManager::OnWake() {
    Singleton::OnWake();
    adStateChangedClassEvent.Add(this, &AdsManager::HandleStateChanged);
    adPaidEvent.Add(this, &AdsManager::HandlePaid);
    adClickedEvent.Add(this, &AdsManager::HandleClicked);
    userReceivedReward.Add(this, &AdsManager::HandleReward);
    logSessionStartEvent.Add(this, &AdsManager::LogSessionStart);
    showGameplayBannerEvent.Add(this, [this] { ShowAd(GameAds::BannerGameplay()); });
}

void AdsManager::OnFirstFrame() {
    CountSession();
    platform::AdService& service = platform::OutsideServices::Ads();
    // The audience is set before the service starts, so that it is in force for the first ad
    // request.
    service.SetAudience(AudienceByAge());
    service.Initialize();
    CallAfter(firstLoadDelay, [this] { LoadAdWithDelay(); });
}

void AdsManager::OnPause(bool paused) {
    // Noted ahead of the early return, so the time away is right even when the pause comes during
    // an app-open ad.
    if (paused) timeUserWentToPause = Time::Real();
    // While an app-open ad is on screen, neither leaving nor returning loads or shows another.
    if (appOpenPresented) return;

    if (paused) {
        // Loading on the way out gives the ad the time away to get ready. A return after 45
        // seconds shows nothing; from 60 seconds on, the ad is asked for.
        LoadAd(GameAds::AppOpenSessionResume());
    } else if (Time::Real() - timeUserWentToPause >= secondsAwayForAppOpenAd) {
        // The action runs later, when the manager may be gone, so it holds a handle and tests it
        // first.
        MainThread().Post([self = Handle(this)] {
            if (self) self->ShowAd(GameAds::AppOpenSessionResume());
        });
    }
}

void AdsManager::LoadAdWithDelay() {
    LoadAd(GameAds::BannerGameplay());
    LoadAd(GameAds::InterstitialSessionStart());
}

void AdsManager::LogSessionStart() const {
    Log::Info("Int_st  On Start - False");
    Log::Info("Int_st  Session - {}", PlayerPrefs::GetInt(SavedKeys::session));
    Log::Info("Int_st  Ad loaded - {}", IsAdLoaded(GameAds::InterstitialSessionStart()) ? "True" : "False");
}

// The key is the placement alone, so two infos with the same placement share one ad. The map keeps
// ownership, and the pointer lasts only while the entry does.
BaseAd* AdsManager::FindAd(const GameAdInfo& gameAdInfo) const {
    const auto entry = _allGameAds.find(gameAdInfo.adPlacement);
    return entry == _allGameAds.end() ? nullptr : entry->second.get();
}

void AdsManager::HandleStateChanged(const GameAdInfo& gameAdInfo, AdState state) {
    if (state == AdState::Closed) {
        adIsOpened = false;
        Log::Info("AdsManager, adClosedEvent fired for gameAdInfo--> {}", EnumName(gameAdInfo.adPlacement));
        if (ReloadsWhenClosed(gameAdInfo)) LoadAd(gameAdInfo);
    }
    // Any state but PresentedToUser clears the flag, so OnPause resumes its work once the app-open
    // ad has closed or expired.
    if (gameAdInfo.adType == AdType::AppOpenAd) appOpenPresented = state == AdState::PresentedToUser;
}

void AdsManager::HandlePaid(const GameAdInfo& gameAdInfo, std::int64_t micros,
                            const std::string& /*adapterName*/) {
    Log::Info("AdsManager, adPaidEvent fired for gameAdInfo--> {}with value--> {}",
              EnumName(gameAdInfo.adPlacement), micros);
    // 2,500 micros become 0.0025 dollars. The log also receives the whole number as text, since a
    // float cannot hold every large count exactly.
    const float dollars = static_cast<float>(micros) / microsPerDollar;
    UserEarningsController::addNewUserEarningsEvent.Raise(dollars, RevenueTypeForLog::AdRevenue);
    AnalyticsManager::Instance()->LogPaidAdImpression(gameAdInfo, dollars, std::to_string(micros));
}

void AdsManager::HandleClicked(const GameAdInfo& gameAdInfo) {
    Log::Info("AdsManager, adClickedEvent fired for gameAdInfo--> {}", EnumName(gameAdInfo.adPlacement));
    AnalyticsManager::Instance()->LogPaidAdClick(gameAdInfo);
}

void AdsManager::HandleReward(const GameAdInfo& gameAdInfo) {
    Log::Info("AdsManager, userReceivedRewrad fired for gameAdInfo--> {}", EnumName(gameAdInfo.adPlacement));
    // Cleared here as well, so that the flag does not have to wait for the Closed state. Rewarding
    // is left to the controller, which gets the info that names the placement.
    adIsOpened = false;
    AnalyticsManager::Instance()->LogRewardedVideoWatchedEvent();
    rewardedVideoAdController->VideoWatchedRewardUser(gameAdInfo);
}

}  // namespace services
