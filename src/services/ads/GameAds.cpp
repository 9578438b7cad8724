/*
 * Builds ad requests by joining a fixed table with remote configuration. The table gives each
 * placement its ad type and a configuration getter, which SettingOf calls at every lookup, so
 * changed values reach the next request. Of turns the result into a GameAdInfo, with a test unit
 * if the manager asks for one, while IsEnabled takes only the switch.
 */
#include "services/ads/GameAds.h"

#include "platform/services/OutsideServices.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BaseAd.h"
#include "services/analytics/AnalyticsManager.h"

namespace services {
namespace {

using Config = RemoteConfigController;
using enum AdPlacement;

// Keeping the getter rather than its result lets the table be constant while the record is read
// afresh.
struct Entry {
    AdPlacement placement;
    AdType type;
    Config::AdObj (Config::*record)() const;
};

/// All but the two revives, which share a record of another kind.
constexpr Entry catalogue[] = {
    {RewardedPresent, AdType::RewardedVideo, &Config::Return_ads_rwv_present},
    {RewardedDailyOffer, AdType::RewardedVideo, &Config::Return_ads_rwv_daily_offer},
    {RewardedPopIt, AdType::RewardedVideo, &Config::Return_ads_rwv_pop_It},
    {RewardedSpecAnimations, AdType::RewardedVideo, &Config::Return_ads_rwv_spec_animations},
    {RewardedRoomDecore, AdType::RewardedVideo, &Config::Return_ads_rwv_room_decore},
    {RewardedDressUp, AdType::RewardedVideo, &Config::Return_ads_rwv_dress_up},
    {RewardedFoodItem, AdType::RewardedVideo, &Config::Return_ads_rwv_food_item},
    {RewardedToothbrush, AdType::RewardedVideo, &Config::Return_ads_rwv_toothbrush},
    {RewardedBathSoap, AdType::RewardedVideo, &Config::Return_ads_rwv_bath_soap},
    {RewardedFixBroken, AdType::RewardedVideo, &Config::Return_ads_rwv_fix_broken},
    {RewardedPotions, AdType::RewardedVideo, &Config::Return_ads_rwv_potions},
    {RewardedRemoveBanner, AdType::RewardedVideo, &Config::Return_ads_rwv_remove_banner},
    {RewardedShopCurrency, AdType::RewardedVideo, &Config::Return_ads_rwv_shop_currency},
    {RewardedMiniGameGameOver, AdType::RewardedVideo, &Config::Return_ads_rwv_minigame_game_over},
    {RewardedLvlUpDoubleReward, AdType::RewardedVideo, &Config::Return_ads_rwv_lvlup_double_reward},
    {RewardedTv, AdType::RewardedVideo, &Config::Return_ads_rwv_tv},
    {RewardedSpecialOffer, AdType::RewardedVideo, &Config::Return_ads_rwv_special_offer},
    {InterstitialSessionStart, AdType::Interstitial, &Config::Return_ads_int_session_start},
    {InterstitialMiniGameExit, AdType::Interstitial, &Config::Return_ads_int_minigame_exit},
    {InterstitialSleep, AdType::Interstitial, &Config::Return_ads_int_sleep},
    {InterstitialSceneChange, AdType::Interstitial, &Config::Return_ads_int_scene_change},
    {InterstitialLevelUp, AdType::Interstitial, &Config::Return_ads_int_lvlup},
    {BannerGameplay, AdType::AdaptiveBanner, &Config::Return_ads_bnr_gameplay},
    {AppOpenSessionResume, AdType::AppOpenAd, &Config::Return_ads_apo_session_resume},
};

// What the table and the configuration together say of one placement. The type stays None for a
// placement that has no setting.
struct Setting {
    AdType type = AdType::None;
    Config::AdObj record;
};

Setting SettingOf(AdPlacement placement) {
    const Config& config = AnalyticsManager::RemoteConfig();
    for (const Entry& entry : catalogue) {
        // The getter is a pointer to a member function, called here on the current configuration.
        if (entry.placement == placement) return {entry.type, (config.*entry.record)()};
    }
    // Both revives share one switch but have their own units, rwi for the rewarded interstitial
    // and rwv for the rewarded video.
    const Config::MiniGameReviveData revive = config.Return_ads_rwv_minigame_revive();
    if (placement == InterstitialRewardedMiniGameRevive_rwi)
        return {AdType::RewardedeInterstitial, {revive.enabled, revive.rwi}};
    // Despite the name of the placement, this is a rewarded video and not an interstitial.
    if (placement == InterstitialRewardedMiniGameRevive_rwv)
        return {AdType::RewardedVideo, {revive.enabled, revive.rwv}};
    // Reached by AdPlacement::None and by any placement without a row above, so a new placement
    // needs its row in the catalogue.
    return {};
}

}  // namespace

GameAdInfo GameAds::Of(AdPlacement placement) {
    const Setting setting = SettingOf(placement);
    GameAdInfo info{.adUnitID = setting.record.ad_unit_id, .adType = setting.type, .adPlacement = placement};
    // The check for None matters, since ServiceFormatOf would map it to an interstitial and give
    // an unknown placement a test unit.
    if (AdsManager::Instance()->useTestAds && info.adType != AdType::None)
        info.adUnitID = platform::OutsideServices::Ads().TestUnitId(ServiceFormatOf(info.adType));
    return info;
}

// Does not consult the AdsManager, so useTestAds has no effect on the answer.
bool GameAds::IsEnabled(AdPlacement placement) {
    return SettingOf(placement).record.enabled;
}

}  // namespace services
