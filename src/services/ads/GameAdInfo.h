#pragma once

#include <string>

namespace services {

/// A place in the game where an ad may appear. Analytics reports these names.
enum class AdPlacement {
    None,
    RewardedPresent,
    RewardedDailyOffer,
    RewardedPopIt,
    RewardedSpecAnimations,
    RewardedRoomDecore,
    RewardedDressUp,
    RewardedFoodItem,
    RewardedToothbrush,
    RewardedBathSoap,
    RewardedFixBroken,
    RewardedPotions,
    RewardedRemoveBanner,
    RewardedShopCurrency,
    RewardedMiniGameGameOver,
    RewardedLvlUpDoubleReward,
    RewardedTv,
    RewardedSpecialOffer,
    InterstitialSessionStart,
    InterstitialMiniGameExit,
    InterstitialSleep,
    InterstitialSceneChange,
    InterstitialLevelUp,
    InterstitialRewardedMiniGameRevive_rwi,
    BannerGameplay,
    AppOpenSessionResume,
    InterstitialRewardedMiniGameRevive_rwv,
};

/// An ad's format. Analytics reports these names, spelled as they are.
enum class AdType {
    None,
    Interstitial,
    RegularBanner,
    RewardedVideo,
    AppOpenAd,
    AdaptiveBanner,
    RewardedeInterstitial,
};

/// One request for an ad, as GameAds makes it.
struct GameAdInfo {
    std::string adUnitID;
    AdType adType = AdType::None;
    AdPlacement adPlacement = AdPlacement::None;
    /// The seconds that must pass between two showings of an interstitial.
    float timeBetweenAds = 0;

    bool IsBanner() const { return adType == AdType::RegularBanner || adType == AdType::AdaptiveBanner; }
};

}  // namespace services
