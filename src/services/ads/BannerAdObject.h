#pragma once

#include "services/ads/BaseAd.h"

namespace services {

/// The strip at the top of the screen. It is loaded once in a run, and stays loaded however often it is
/// shown, hidden or clicked, until a page that a click opened from it has closed.
class BannerAdObject : public BaseAd {
public:
    using BaseAd::BaseAd;

    void HideAdImplementation();

private:
    void ShowAdImplementation() override;
    void DestroyAdImplementation() override;
    void HandleOnAdClosed() override;

    bool bannerAlreadyShown = false;
    /// How far the screens move down, in pixels.
    float bannerHeight = 170;
};

}  // namespace services
