#pragma once

#include "framework/core/Namespaces.h"
#include "platform/services/AdService.h"
#include "services/MainThread.h"
#include "services/ads/AdState.h"
#include "services/ads/GameAdInfo.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace services {

class AdsManager;

platform::AdFormat ServiceFormatOf(AdType type);

/// The AdsManager's hold on the ads of one placement: loading, showing, expiry and the state in between.
/// The service's notices change the state on the service's thread; all else that follows from them happens on
/// the main thread, in the same order.
class BaseAd : public std::enable_shared_from_this<BaseAd> {
public:
    /// In seconds of real time.
    static constexpr float adExpirationTime = 3600;

    explicit BaseAd(GameAdInfo info) : gameAdInfo(std::move(info)) {}
    virtual ~BaseAd() = default;

    /// Does nothing while an ad is on its way, or loaded and fresh.
    void LoadAd();
    void ShowAd(AdShownWithSuccess adShownWithSuccess);
    void DestroyAd() { DestroyAdImplementation(); }
    bool IsAdLoaded() const { return _adState == AdState::Loaded; }
    void CheckAdExpiration();

    const GameAdInfo gameAdInfo;

protected:
    virtual void ShowAdImplementation() = 0;
    virtual void DestroyAdImplementation();

    // These run on the service's thread.
    virtual void HandleOnAdOpened() {}
    virtual void HandleOnAdClosed() {}
    virtual void HandleAdFailedToShow() {}

    // Any thread may call these.
    void SetAdCurrentState(AdState state);
    void CallAdShownWithSuccessCallbackOnMainThread(bool success);
    /// The action is dropped if this or the manager is gone by then.
    void OnMainThread(std::function<void(AdsManager&)> action);
    /// The service's ad that was loaded last, or none.
    std::shared_ptr<platform::Ad> HeldAd() const;

private:
    void LoadAdImplementation();
    void HandleLoadResult(const std::shared_ptr<platform::Ad>& ad);
    platform::AdNotices MakeNotices();
    void HandleOnPaidEvent(std::int64_t micros, const std::string& mediationAdapterClassName);
    void HandleOnAdClicked();
    void HandleRewardEarned();

    const MainThread mainThread;
    std::atomic<AdState> _adState = AdState::NotLoaded;
    mutable std::mutex heldAdMutex;
    std::shared_ptr<platform::Ad> heldAd;

    // Main thread only.
    float _adLoadedTime = 0;
    AdShownWithSuccess adShownWithSuccessCallback;
};

}  // namespace services
