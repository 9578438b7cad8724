#pragma once

#include "services/ads/BaseAd.h"

namespace services {

/// An ad that covers the game: it is presented once, and then closed.
class FullScreenAdObject : public BaseAd {
public:
    using BaseAd::BaseAd;

protected:
    void ShowAdImplementation() override;
    void HandleOnAdOpened() override;
    void HandleOnAdClosed() override;
    void HandleAdFailedToShow() override;

    void RaiseAdClosedEvent();
};

using AppOpenAdObject = FullScreenAdObject;

}  // namespace services
