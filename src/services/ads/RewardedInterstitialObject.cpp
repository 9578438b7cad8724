/*
 * Logs the closing and the failure of rewarded ads, then leaves state and callback to
 * FullScreenAdObject.
 */
#include "services/ads/RewardedInterstitialObject.h"

#include "engine/core/Log.h"

namespace services {

void RewardedInterstitialObject::HandleOnAdClosed() {
    Log::Info("AdsManager, HandleOnAdClosed video ad");
    FullScreenAdObject::HandleOnAdClosed();
}

void RewardedInterstitialObject::HandleAdFailedToShow() {
    // The type decides only the wording of the log; both kinds fail in the same way.
    const bool isVideo = gameAdInfo.adType == AdType::RewardedVideo;
    Log::Info("AdsManager, HandleAdFailedToShow {}", isVideo ? "video ad" : "video interstitial ad");
    FullScreenAdObject::HandleAdFailedToShow();
}

}  // namespace services
