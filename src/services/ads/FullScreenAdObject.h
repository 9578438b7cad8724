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

/// Refuses to be shown again sooner than its request allows.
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

class RewardedInterstitialObject : public FullScreenAdObject {
public:
    using FullScreenAdObject::FullScreenAdObject;

protected:
    void HandleOnAdClosed() override;
    void HandleAdFailedToShow() override;
};

class RewardedVideoAdObject : public RewardedInterstitialObject {
public:
    using RewardedInterstitialObject::RewardedInterstitialObject;

private:
    void HandleOnAdClosed() override;
};

}  // namespace services
