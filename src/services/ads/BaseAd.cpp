/*
 * Carries one placement's ad from request to disposal, whatever its format. LoadAd starts a
 * request, HandleLoadResult subscribes to the ad that arrives and keeps it, and ShowAd hands over
 * to the subclass. The atomic state changes at once on the calling thread, while events and
 * callbacks are posted to the main thread. Service callbacks and posted actions hold weak
 * references, so the object must be owned by a shared_ptr.
 */
#include "services/ads/BaseAd.h"

#include "platform/services/OutsideServices.h"
#include "services/ads/AdsManager.h"

namespace services {
namespace {

/// A callback for the service, which may outlive the ad object.
template <class... Args>
auto WhileAlive(std::weak_ptr<BaseAd> owner, void (BaseAd::*handler)(Args...)) {
    return [owner = std::move(owner), handler](Args... args) {
        if (const std::shared_ptr<BaseAd> ad = owner.lock()) std::invoke(handler, *ad, args...);
    };
}

}  // namespace

platform::AdFormat ServiceFormatOf(AdType type) {
    switch (type) {
        case AdType::RegularBanner: return platform::AdFormat::Banner;
        case AdType::AdaptiveBanner: return platform::AdFormat::AdaptiveBanner;
        case AdType::RewardedVideo: return platform::AdFormat::Rewarded;
        case AdType::RewardedeInterstitial: return platform::AdFormat::RewardedInterstitial;
        case AdType::AppOpenAd: return platform::AdFormat::AppOpen;
        // Takes AdType::None as well as Interstitial.
        default: return platform::AdFormat::Interstitial;
    }
}

void BaseAd::LoadAd() {
    // Expiry is settled first: an ad loaded 3601 seconds ago becomes Expired here and is replaced
    // below, instead of passing for loaded.
    CheckAdExpiration();
    const AdState state = _adState;
    if (state == AdState::InProcessOfLoading || state == AdState::Loaded) return;
    // A closed or expired ad is still held, so it is destroyed before its successor is requested.
    if (state == AdState::Closed || state == AdState::Expired) DestroyAd();
    LoadAdImplementation();
}

void BaseAd::ShowAd(AdShownWithSuccess adShownWithSuccess) {
    adShownWithSuccessCallback = std::move(adShownWithSuccess);
    ShowAdImplementation();
}

void BaseAd::CheckAdExpiration() {
    AdState loaded = AdState::Loaded;
    // Only Loaded may turn into Expired. If another thread has changed the state meanwhile, the
    // exchange fails and the newer state stands.
    if (Time::Real() - _adLoadedTime > adExpirationTime)
        _adState.compare_exchange_strong(loaded, AdState::Expired);
}

void BaseAd::DestroyAdImplementation() {
    SetAdCurrentState(AdState::Destroyed);
    if (const auto ad = HeldAd()) ad->Destroy();
}

void BaseAd::SetAdCurrentState(AdState state) {
    _adState = state;
    // The state is captured by value, so listeners hear of each change even if _adState has moved
    // on when the action runs.
    OnMainThread([this, state](AdsManager& manager) {
        if (state == AdState::Loaded) _adLoadedTime = Time::Real();
        manager.adStateChangedClassEvent.Raise(gameAdInfo, state);
    });
}

void BaseAd::CallAdShownWithSuccessCallbackOnMainThread(bool success) {
    OnMainThread([this, success](AdsManager&) {
        // A copy, since the callback may ask for another showing.
        if (const AdShownWithSuccess callback = adShownWithSuccessCallback) callback(success);
    });
}

void BaseAd::OnMainThread(std::function<void(AdsManager&)> action) {
    // Actions capture a bare this; the pointer locked here keeps it valid until the action
    // returns.
    mainThread.Post([owner = weak_from_this(), action = std::move(action)] {
        const std::shared_ptr<BaseAd> ad = owner.lock();
        if (ad && AdsManager::HasInstance()) action(*AdsManager::Current());
    });
}

std::shared_ptr<platform::Ad> BaseAd::HeldAd() const {
    // The lock covers only the copying. The caller's shared_ptr then keeps the ad alive even if a
    // new load replaces heldAd.
    const std::lock_guard lock(heldAdMutex);
    return heldAd;
}

void BaseAd::LoadAdImplementation() {
    // The ad reads as loaded a moment before its arrival is stamped, and must not look an hour old then.
    _adLoadedTime = Time::Real();
    // Set before the request goes out, or a quick answer could be overwritten by
    // InProcessOfLoading.
    SetAdCurrentState(AdState::InProcessOfLoading);
    platform::OutsideServices::Ads().Load(ServiceFormatOf(gameAdInfo.adType), gameAdInfo.adUnitID,
                                          WhileAlive(weak_from_this(), &BaseAd::HandleLoadResult));
}

void BaseAd::HandleLoadResult(const std::shared_ptr<platform::Ad>& ad) {
    if (!ad) {
        Log::Warning("No ad could be loaded for {}", gameAdInfo.adUnitID);
        // There is no retry here, but this state lets the next LoadAd ask again.
        SetAdCurrentState(AdState::NotLoaded);
        return;
    }
    // The main thread may show the ad as soon as it sees the state, so that comes last.
    ad->Subscribe(MakeNotices());
    {
        const std::lock_guard lock(heldAdMutex);
        heldAd = ad;
    }
    SetAdCurrentState(AdState::Loaded);
}

platform::AdNotices BaseAd::MakeNotices() {
    const std::weak_ptr<BaseAd> self = weak_from_this();
    return {.opened = WhileAlive(self, &BaseAd::HandleOnAdOpened),
            .failedToShow = WhileAlive(self, &BaseAd::HandleAdFailedToShow),
            .paid = WhileAlive(self, &BaseAd::HandleOnPaidEvent),
            .clicked = WhileAlive(self, &BaseAd::HandleOnAdClicked),
            .rewardEarned = WhileAlive(self, &BaseAd::HandleRewardEarned),
            .closed = WhileAlive(self, &BaseAd::HandleOnAdClosed)};
}

void BaseAd::HandleOnPaidEvent(std::int64_t micros, const std::string& mediationAdapterClassName) {
    // The adapter name is copied into the action, because the reference may not outlast the
    // notice.
    OnMainThread([this, micros, mediationAdapterClassName](AdsManager& manager) {
        manager.adPaidEvent.Raise(gameAdInfo, micros, mediationAdapterClassName);
    });
}

void BaseAd::HandleOnAdClicked() {
    OnMainThread([this](AdsManager& manager) { manager.adClickedEvent.Raise(gameAdInfo); });
}

void BaseAd::HandleRewardEarned() {
    OnMainThread([this](AdsManager& manager) { manager.userReceivedReward.Raise(gameAdInfo); });
}

}  // namespace services
