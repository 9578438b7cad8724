#pragma once

#include "framework/core/Singleton.h"
#include "services/ads/AdState.h"
#include "services/ads/AdsChannels.h"
#include "services/ads/GameAds.h"

#include <cstdint>
#include <map>
#include <memory>

namespace services {

class BaseAd;
class RewardedVideoAdController;

/// The one way to ads. A feature loads its placement when it is enabled and shows it when the player asks;
/// the reward of a video comes later, as a raise of that feature's own channel. It also counts the sessions.
class AdsManager : public Singleton<AdsManager>, public AdsChannels {
public:
    static void Describe(Schema<AdsManager>& schema);

    void LoadAd(const GameAdInfo& gameAdInfo);
    /// The callback hears false at once when the ad is not loaded.
    void ShowAd(const GameAdInfo& gameAdInfo, AdShownWithSuccess adShownWithSuccess = {});
    /// False throughout the tutorial.
    bool IsAdLoaded(const GameAdInfo& gameAdInfo) const;
    void HideBannerAd(const GameAdInfo& gameAdInfo);
    void DestroyAd(const GameAdInfo& gameAdInfo);
    void DestroyAllAds();

    static bool FirstTimeInApp();

    // The ads' notices, raised on the main thread.
    Channel<const GameAdInfo&, AdState> adStateChangedClassEvent;
    /// Carries millionths of a US dollar, and the name of the mediation adapter.
    Channel<const GameAdInfo&, std::int64_t, const std::string&> adPaidEvent;
    Channel<const GameAdInfo&> adClickedEvent;
    Channel<const GameAdInfo&> userReceivedReward;
    Channel<const GameAdInfo&> adClosedEvent;

    bool useTestAds = false;
    /// From the request to show a full-screen ad until it closes or pays its reward.
    bool adIsOpened = false;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;

    void LoadAdWithDelay();
    void LogSessionStart() const;
    BaseAd* FindAd(const GameAdInfo& gameAdInfo) const;

    void HandleStateChanged(const GameAdInfo& gameAdInfo, AdState state);
    void HandlePaid(const GameAdInfo& gameAdInfo, std::int64_t micros, const std::string& adapterName);
    void HandleClicked(const GameAdInfo& gameAdInfo);
    void HandleReward(const GameAdInfo& gameAdInfo);

    Handle<RewardedVideoAdController> rewardedVideoAdController;
    std::map<AdPlacement, std::shared_ptr<BaseAd>> _allGameAds;
    bool appOpenPresented = false;
    float timeUserWentToPause = 0;
};

}  // namespace services
