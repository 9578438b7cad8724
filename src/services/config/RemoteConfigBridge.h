#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace services {

/// The records of remote configuration, and its single values. A record's fields are named as in its JSON.
/// Lists are read by index, never by `position`.
class RemoteConfigBridge {
public:
    struct AdObj {
        bool enabled = false;
        std::string ad_unit_id;
    };

    struct MiniGameReviveData {
        std::string ad_placement_id;
        std::string ad_type;
        bool enabled = false;
        /// Offer the rewarded interstitial before the rewarded video.
        bool rwi_first = false;
        /// The unit ids of the video and of the interstitial.
        std::string rwv;
        std::string rwi;
    };

    struct PackBenefits {
        bool double_coins = false;
        bool remove_ads = false;
        bool mini_games_continue = false;
        int diamonds = 0;
        int coins = 0;
    };

    struct CurrencyPack {
        int position = 0;
        std::string product_id;
        int pack_price = 0;
        int offer_duration = 0;
        PackBenefits pack_benefits;
    };
    using HardCurrency = CurrencyPack;
    using SoftCurrency = CurrencyPack;

    struct ShopCurrencyData {
        std::string remote_config_id;
        /// The diamond packs.
        std::vector<HardCurrency> hard_currency;
        /// The coin packs: the first for a video, the others for diamonds.
        std::vector<SoftCurrency> soft_currency;
    };

    struct SpecialOfferPackAmount : PackBenefits {
        bool dress_up_item = false;
        bool dress_up_by_priority = false;
        bool room_decor_item = false;
    };

    struct SpecialOffers {
        int position = 0;
        std::string product_id;
        std::string pack_name;
        std::string pack_price;
        int offer_duration = 0;
        SpecialOfferPackAmount pack_amount;
    };

    struct SpecialOfferData {
        std::string remote_config_id;
        std::vector<SpecialOffers> offers;
    };

    struct ShopItem {
        int position = 0;
        std::string item_name;
        int item_price = 0;
        int level_unlocked = 0;
    };

    struct DressUpVariables : ShopItem {
        bool rewarded = false;
        bool special_offer = false;
        int item_priority = 0;
    };

    struct DressUpData {
        std::string remote_config_id;
        std::vector<DressUpVariables> wigs, headwear, glasses, accessories, costumes, furs, shoes;
    };

    struct MirrorShopData {
        std::string remote_config_id;
        std::vector<DressUpVariables> mustaches, teeth, antenna_decorations, toothbrushes;
    };

    struct FoodVariables : ShopItem {
        int energy_gain = 0;
    };

    struct FoodData {
        std::string remote_config_id;
        std::vector<FoodVariables> fruits, snacks, ordinary_desserts, fancy_desserts, potions;
    };

    using DecorVariables = ShopItem;

    struct LivingroomData {
        std::vector<DecorVariables> walls, stairs, floor;
    };

    struct KitchenData {
        std::vector<DecorVariables> walls, fridge, table;
    };

    struct BathroomData {
        std::vector<DecorVariables> walls, bathtub, floor;
    };

    struct BedroomData {
        std::vector<DecorVariables> walls, floor, bed, music, closet;
    };

    struct RoomDecorData {
        std::string remote_config_id;
        bool bundle_enabled = false;
        LivingroomData living_room;
        KitchenData kitchen;
        BathroomData bathroom;
        BedroomData bedroom;
    };

    /// Seconds for each point of a need.
    struct NeedsVariables {
        int fun_need = 0;
        int food_need = 0;
        int bath_need = 0;
        int sleep_need = 0;
    };

    struct NeedsData {
        std::string remote_config_id;
        float xp_conversion_factor = 0;
        float xp_scale = 0;
        float xp_progression = 0;
        NeedsVariables drains_one_in_sec;
        NeedsVariables gains_one_in_sec;
    };

    /// How each of the reward records below begins.
    struct RewardSwitches {
        std::string remote_config_id;
        bool enabled = false;
        bool rewarded = false;
    };

    /// Both rewards are bases, raised to the power of the level.
    struct RewardsLevelUpData : RewardSwitches {
        float reward_hard_currency = 0;
        float reward_soft_currency = 0;
    };

    struct TimeTravelRewardsData : RewardSwitches {
        int hard_currency_scale = 0;
        float hard_currency_reward_progression = 0;
        int soft_currency_scale = 0;
        float soft_currency_reward_progression = 0;
    };

    struct MiniGameRewardsData : RewardSwitches {
        float soft_currency_scale = 0;
        float soft_currency_reward_progression = 0;
        float golden_bars_divider = 0;
    };

    struct DailyCurrencyRewards {
        int min_amount = 0;
        int max_amount = 0;
        /// In percent.
        int probability = 0;
    };

    struct DailyRewards {
        DailyCurrencyRewards hard_currency;
        DailyCurrencyRewards soft_currency;
    };

    struct DailyRewardsData {
        std::string remote_config_id;
        bool enabled = false;
        DailyRewards rewards;
    };

    struct TimeTravelXPData {
        std::string remote_config_id;
        bool enabled = false;
        float time_travel_scale = 0;
        float time_travel_progression = 0;
    };

    /// The service's value of a key as a bool, an int, a float or a string; numbers are whole. Every bool
    /// is true until the service has taken the defaults.
    template <class T>
    T ReturnSimpleRCData(const std::string& parameterName) const;

    /// Set on a worker thread.
    std::atomic<bool> remoteConfigInitialized = false;
};

}  // namespace services
