#include "services/ads/FullScreenAdObject.h"

#include "services/ads/AdsManager.h"

namespace services {

void FullScreenAdObject::ShowAdImplementation() {
    if (const auto ad = HeldAd()) ad->Show();
}

void FullScreenAdObject::HandleOnAdOpened() {
    SetAdCurrentState(AdState::PresentedToUser);
    CallAdShownWithSuccessCallbackOnMainThread(true);
}

void FullScreenAdObject::HandleOnAdClosed() {
    SetAdCurrentState(AdState::Closed);
}

void FullScreenAdObject::HandleAdFailedToShow() {
    SetAdCurrentState(AdState::Closed);
    CallAdShownWithSuccessCallbackOnMainThread(false);
}

void FullScreenAdObject::RaiseAdClosedEvent() {
    OnMainThread([this](AdsManager& manager) { manager.adClosedEvent.Raise(gameAdInfo); });
}

void InterstitialAdObject::ShowAdImplementation() {
    if (Time::Real() - timeLastInterstitialShown > gameAdInfo.timeBetweenAds)
        FullScreenAdObject::ShowAdImplementation();
    else
        Log::Error("Ad wont show, timeBetweenAds is less than: {}", gameAdInfo.timeBetweenAds);
}

void InterstitialAdObject::HandleOnAdOpened() {
    StampShowing();
    FullScreenAdObject::HandleOnAdOpened();
}

void InterstitialAdObject::HandleOnAdClosed() {
    StampShowing();
    FullScreenAdObject::HandleOnAdClosed();
    RaiseAdClosedEvent();
}

void InterstitialAdObject::StampShowing() {
    OnMainThread([this](AdsManager&) { timeLastInterstitialShown = Time::Real(); });
}

void RewardedInterstitialObject::HandleOnAdClosed() {
    Log::Info("AdsManager, HandleOnAdClosed video ad");
    FullScreenAdObject::HandleOnAdClosed();
}

void RewardedInterstitialObject::HandleAdFailedToShow() {
    const bool isVideo = gameAdInfo.adType == AdType::RewardedVideo;
    Log::Info("AdsManager, HandleAdFailedToShow {}", isVideo ? "video ad" : "video interstitial ad");
    FullScreenAdObject::HandleAdFailedToShow();
}

void RewardedVideoAdObject::HandleOnAdClosed() {
    RewardedInterstitialObject::HandleOnAdClosed();
    RaiseAdClosedEvent();
}

}  // namespace services
