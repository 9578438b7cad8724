/*
 * Presents the held ad and turns the service's notices into state changes and an answer for the
 * caller's callback: true once the ad opens, false if it fails to show.
 */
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
    // Closed makes the next LoadAd destroy this ad and request another.
    SetAdCurrentState(AdState::Closed);
    CallAdShownWithSuccessCallbackOnMainThread(false);
}

void FullScreenAdObject::RaiseAdClosedEvent() {
    OnMainThread([this](AdsManager& manager) { manager.adClosedEvent.Raise(gameAdInfo); });
}

}  // namespace services
