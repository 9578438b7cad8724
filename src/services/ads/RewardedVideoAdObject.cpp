/*
 * Runs the inherited closing steps before it raises the closed event.
 */
#include "services/ads/RewardedVideoAdObject.h"

namespace services {

void RewardedVideoAdObject::HandleOnAdClosed() {
    RewardedInterstitialObject::HandleOnAdClosed();
    RaiseAdClosedEvent();
}

}  // namespace services
