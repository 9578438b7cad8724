#pragma once

#include "services/ads/RewardedInterstitialObject.h"

namespace services {

/// A rewarded video that the player asked for. Its closing is also told to the ads manager's listeners.
class RewardedVideoAdObject : public RewardedInterstitialObject {
public:
    using RewardedInterstitialObject::RewardedInterstitialObject;

private:
    void HandleOnAdClosed() override;
};

}  // namespace services
