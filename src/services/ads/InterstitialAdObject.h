#pragma once

#include "services/ads/FullScreenAdObject.h"

namespace services {

/// A full-screen ad between two moments of play. It refuses to be shown again sooner than its request
/// allows.
class InterstitialAdObject : public FullScreenAdObject {
public:
    using FullScreenAdObject::FullScreenAdObject;

private:
    void ShowAdImplementation() override;
    void HandleOnAdOpened() override;
    void HandleOnAdClosed() override;

    void StampShowing();

    /// Main thread only.
    float timeLastInterstitialShown = -1000;
};

}  // namespace services
