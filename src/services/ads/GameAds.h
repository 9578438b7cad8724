/*
 * Gives each placement except None a function of its own, so that a feature can ask for its ad by
 * name. The named functions forward to Of with the enumerator of the same name and keep no state.
 * A request is a plain value: one that is stored does not follow later changes of configuration or
 * of useTestAds.
 */
#pragma once

#include "services/ads/GameAdInfo.h"

namespace services {

/// The catalogue of ad placements. Each call builds a new request from remote configuration:
/// `AdsManager::Instance()->LoadAd(GameAds::RewardedPresent())`.
class GameAds {
public:
    // Reads useTestAds from the AdsManager instance on every call. For AdPlacement::None the
    // request has AdType::None.
    static GameAdInfo Of(AdPlacement placement);
    /// The placement's remote switch.
    static bool IsEnabled(AdPlacement placement);

    // The functions from here to RewardedSpecialOffer yield requests of type RewardedVideo.
    static GameAdInfo RewardedPresent() { return Of(AdPlacement::RewardedPresent); }
    static GameAdInfo RewardedDailyOffer() { return Of(AdPlacement::RewardedDailyOffer); }
    static GameAdInfo RewardedPopIt() { return Of(AdPlacement::RewardedPopIt); }
    static GameAdInfo RewardedSpecAnimations() { return Of(AdPlacement::RewardedSpecAnimations); }
    static GameAdInfo RewardedRoomDecore() { return Of(AdPlacement::RewardedRoomDecore); }
    static GameAdInfo RewardedDressUp() { return Of(AdPlacement::RewardedDressUp); }
    static GameAdInfo RewardedFoodItem() { return Of(AdPlacement::RewardedFoodItem); }
    static GameAdInfo RewardedToothbrush() { return Of(AdPlacement::RewardedToothbrush); }
    static GameAdInfo RewardedBathSoap() { return Of(AdPlacement::RewardedBathSoap); }
    static GameAdInfo RewardedFixBroken() { return Of(AdPlacement::RewardedFixBroken); }
    static GameAdInfo RewardedPotions() { return Of(AdPlacement::RewardedPotions); }
    static GameAdInfo RewardedRemoveBanner() { return Of(AdPlacement::RewardedRemoveBanner); }
    static GameAdInfo RewardedShopCurrency() { return Of(AdPlacement::RewardedShopCurrency); }
    static GameAdInfo RewardedMiniGameGameOver() { return Of(AdPlacement::RewardedMiniGameGameOver); }
    static GameAdInfo RewardedLvlUpDoubleReward() { return Of(AdPlacement::RewardedLvlUpDoubleReward); }
    static GameAdInfo RewardedTv() { return Of(AdPlacement::RewardedTv); }
    static GameAdInfo RewardedSpecialOffer() { return Of(AdPlacement::RewardedSpecialOffer); }
    // This one and the four after it yield plain interstitials.
    static GameAdInfo InterstitialSessionStart() { return Of(AdPlacement::InterstitialSessionStart); }
    static GameAdInfo InterstitialMiniGameExit() { return Of(AdPlacement::InterstitialMiniGameExit); }
    static GameAdInfo InterstitialSleep() { return Of(AdPlacement::InterstitialSleep); }
    static GameAdInfo InterstitialSceneChange() { return Of(AdPlacement::InterstitialSceneChange); }
    static GameAdInfo InterstitialLevelUp() { return Of(AdPlacement::InterstitialLevelUp); }
    // A rewarded interstitial, whose unit comes from the rwi field of the shared revive record.
    static GameAdInfo InterstitialRewardedMiniGameRevive_rwi() {
        return Of(AdPlacement::InterstitialRewardedMiniGameRevive_rwi);
    }
    // An adaptive banner, so IsBanner() is true of the request.
    static GameAdInfo BannerGameplay() { return Of(AdPlacement::BannerGameplay); }
    static GameAdInfo AppOpenSessionResume() { return Of(AdPlacement::AppOpenSessionResume); }
    // The rewarded video for the same revive. Its switch is shared with the _rwi placement, so
    // IsEnabled answers alike for both.
    static GameAdInfo InterstitialRewardedMiniGameRevive_rwv() {
        return Of(AdPlacement::InterstitialRewardedMiniGameRevive_rwv);
    }
};

}  // namespace services
