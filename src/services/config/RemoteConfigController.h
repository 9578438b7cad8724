/*
 * Offers the game's configuration through typed getters, which draw on two sources. The record
 * getters go through Parse, directly or by way of Ad, to the texts loaded by the constructor, so
 * they work without the service. The switch getters go through the base class to the service and
 * depend on remoteConfigInitialized. InAppDefaults links the two sides by giving the service its
 * starting values under the same keys. A new record needs a struct in RemoteConfigBridge, a
 * from_json overload, a text under its key and a getter.
 */
#pragma once

#include "services/config/RemoteConfigBridge.h"

#include <map>

namespace services {

/// The game's prices, curves, rewards and ad switches. Each record is parsed anew from its built-in text
/// under content/Analytics, whatever the service holds; only the five switches come from the service.
/// The one controller is `AnalyticsManager::RemoteConfig()`.
class RemoteConfigController : public RemoteConfigBridge {
public:
    // Loads the texts once, from the Content that is current at that moment; nothing reloads them
    // later.
    RemoteConfigController();

    /// What the service is told to answer until it has fetched something else, by key.
    std::map<std::string, std::string> InAppDefaults() const;

    // This and the other record getters return a fresh copy that the caller may change or keep.
    // Each call parses the whole text again, so code that runs often should hold on to the result.
    ShopCurrencyData Return_economy_currency_shop() const;
    SpecialOfferData Return_economy_special_offers() const;
    DressUpData Return_economy_dress_up_shop() const;
    MirrorShopData Return_economy_mirror_shop() const;
    FoodData Return_economy_food_shop() const;
    RoomDecorData Return_economy_room_decor_shop() const;
    NeedsData Return_economy_needs() const;
    TimeTravelXPData Return_economy_time_travel_xp() const;
    RewardsLevelUpData Return_rewards_lvl_up() const;
    DailyRewardsData Return_rewards_daily_reward() const;
    TimeTravelRewardsData Return_rewards_time_travel() const;
    MiniGameRewardsData Return_rewards_mini_games() const;

    // Reads true until remoteConfigInitialized is set, although InAppDefaults gives false for this
    // key. A caller that must tell the two apart has to look at that flag first.
    bool Return_force_update() const { return ReturnSimpleRCData<bool>(force_update); }
    bool Return_background_music() const { return ReturnSimpleRCData<bool>(background_music); }
    bool Return_show_tutorial() const { return ReturnSimpleRCData<bool>(show_tutorial); }
    bool Return_show_intro() const { return ReturnSimpleRCData<bool>(show_intro); }
    // GDPRController hands this answer on through isRevokeConsentRequired.
    bool Return_revoke_consent_settings_required() const {
        return ReturnSimpleRCData<bool>(revoke_consent_settings_required);
    }

    MiniGameReviveData Return_ads_rwv_minigame_revive() const;
    // The ad getters below differ only in their key. A key without a text shows up as a
    // ContentError when its getter is called, not when the controller is built.
    AdObj Return_ads_rwv_present() const { return Ad("ads_rwv_present_v1"); }
    AdObj Return_ads_rwv_daily_offer() const { return Ad("ads_rwv_daily_offer_v1"); }
    AdObj Return_ads_rwv_pop_It() const { return Ad("ads_rwv_pop_It_v1"); }
    AdObj Return_ads_rwv_spec_animations() const { return Ad("ads_rwv_spec_animations_v1"); }
    AdObj Return_ads_rwv_room_decore() const { return Ad("ads_rwv_room_decore_v1"); }
    AdObj Return_ads_rwv_dress_up() const { return Ad("ads_rwv_dress_up_v1"); }
    AdObj Return_ads_rwv_food_item() const { return Ad("ads_rwv_food_item_v1"); }
    AdObj Return_ads_rwv_toothbrush() const { return Ad("ads_rwv_toothbrush_v1"); }
    AdObj Return_ads_rwv_bath_soap() const { return Ad("ads_rwv_bath_soap_v1"); }
    AdObj Return_ads_rwv_fix_broken() const { return Ad("ads_rwv_fix_broken_v1"); }
    AdObj Return_ads_rwv_potions() const { return Ad("ads_rwv_potions_v1"); }
    AdObj Return_ads_rwv_remove_banner() const { return Ad("ads_rwv_remove_banner_v1"); }
    AdObj Return_ads_rwv_shop_currency() const { return Ad("ads_rwv_shop_currency_v1"); }
    AdObj Return_ads_rwv_minigame_game_over() const { return Ad("ads_rwv_minigame_game_over_v1"); }
    AdObj Return_ads_rwv_lvlup_double_reward() const { return Ad("ads_rwv_lvlup_double_reward_v1"); }
    AdObj Return_ads_rwv_tv() const { return Ad("ads_rwv_tv_v1"); }
    AdObj Return_ads_rwv_special_offer() const { return Ad("ads_rwv_special_offer_v1"); }
    AdObj Return_ads_int_session_start() const { return Ad("ads_int_session_start_v1"); }
    AdObj Return_ads_int_minigame_exit() const { return Ad("ads_int_minigame_exit_v1"); }
    AdObj Return_ads_int_sleep() const { return Ad("ads_int_sleep_v1"); }
    AdObj Return_ads_int_scene_change() const { return Ad("ads_int_scene_change_v1"); }
    AdObj Return_ads_int_lvlup() const { return Ad("ads_int_lvlup_v1"); }
    AdObj Return_ads_bnr_gameplay() const { return Ad("ads_bnr_gameplay_v1"); }
    AdObj Return_ads_apo_session_resume() const { return Ad("ads_apo_session_resume_v1"); }

private:
    // The getters and InAppDefaults share these constants, so a switch is asked for under the very
    // key its default was given. A changed version suffix here reaches both.
    static constexpr const char* force_update = "force_update_v1";
    static constexpr const char* background_music = "background_music_v1";
    static constexpr const char* show_tutorial = "show_tutorial_v1";
    static constexpr const char* show_intro = "show_intro_v1";
    static constexpr const char* revoke_consent_settings_required = "revoke_consent_settings_required_v1";

    /// Throws a ContentError when the key's text is missing or is not that record.
    template <class Record>
    Record Parse(const std::string& key) const;
    // Must stay a non-template defined in the source file: the inline getters above could not link
    // against Parse, which is instantiated only there.
    AdObj Ad(const std::string& key) const;

    // JSON text by key, without folder or extension. Only the constructor writes it, and the const
    // getters just read it.
    std::map<std::string, std::string> defaultTexts;
};

}  // namespace services
