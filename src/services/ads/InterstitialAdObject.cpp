/*
 * Holds an interstitial back until more than timeBetweenAds seconds have passed since the last
 * stamp, which is set both on opening and on closing.
 */
#include "services/ads/InterstitialAdObject.h"

#include "services/ads/AdsManager.h"

namespace services {

void InterstitialAdObject::ShowAdImplementation() {
    // With a gap of 60 and a stamp at 100, a request at 160 is refused and one at 161 goes
    // through.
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

}  // namespace services
