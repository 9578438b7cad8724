#pragma once

#include "services/ads/FullScreenAdObject.h"

namespace services {

/// A full-screen ad that rewards the player for watching it. Unlike the rewarded video, its closing raises
/// no closed event of the ads manager.
class RewardedInterstitialObject : public FullScreenAdObject {
public:
    using FullScreenAdObject::FullScreenAdObject;

protected:
    void HandleOnAdClosed() override;
    void HandleAdFailedToShow() override;
};

}  // namespace services
