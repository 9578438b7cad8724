/*
 * Converts parsed JSON into the records of RemoteConfigBridge, one overload for each record type.
 * Fields are fetched with at, so a missing key throws instead of leaving the struct's default,
 * while unknown keys are ignored. Nested records and lists go back through get_to to the overload
 * of their own type, and a record with a base has the base's overload read the shared fields
 * first. An overload must stand above those that use it, because the library looks for it where
 * get_to is called. RemoteConfigController::Parse starts the chain and turns what is thrown into a
 * ContentError.
 */
#pragma once

#include "services/config/RemoteConfigBridge.h"

#include <nlohmann/json.hpp>

namespace services {

using Json = nlohmann::json;
using Bridge = RemoteConfigBridge;

// How each record of the remote configuration is read. The JSON library finds these by their name, in the
// namespace of the records.

inline void from_json(const Json& json, Bridge::AdObj& record) {
    // A bool field accepts only JSON true or false; 1 or a quoted word throws.
    json.at("enabled").get_to(record.enabled);
    json.at("ad_unit_id").get_to(record.ad_unit_id);
}

// Both unit ids must be present whatever rwi_first says, though either may be an empty string.
inline void from_json(const Json& json, Bridge::MiniGameReviveData& record) {
    json.at("ad_placement_id").get_to(record.ad_placement_id);
    json.at("ad_type").get_to(record.ad_type);
    json.at("enabled").get_to(record.enabled);
    json.at("rwi_first").get_to(record.rwi_first);
    json.at("rwv").get_to(record.rwv);
    json.at("rwi").get_to(record.rwi);
}

// Serves both the pack_benefits object of a currency pack and, through the base class, the
// pack_amount object of a special offer. A field added here is therefore required in both.
inline void from_json(const Json& json, Bridge::PackBenefits& record) {
    json.at("double_coins").get_to(record.double_coins);
    json.at("remove_ads").get_to(record.remove_ads);
    json.at("mini_games_continue").get_to(record.mini_games_continue);
    json.at("diamonds").get_to(record.diamonds);
    json.at("coins").get_to(record.coins);
}

// HardCurrency and SoftCurrency are aliases of this type, so this one overload reads the entries
// of both lists; a second one for either alias would be a redefinition.
inline void from_json(const Json& json, Bridge::CurrencyPack& record) {
    json.at("position").get_to(record.position);
    json.at("product_id").get_to(record.product_id);
    // The library casts a fraction to int without complaint: 4.99 would be read as 4.
    json.at("pack_price").get_to(record.pack_price);
    json.at("offer_duration").get_to(record.offer_duration);
    json.at("pack_benefits").get_to(record.pack_benefits);
}

inline void from_json(const Json& json, Bridge::ShopCurrencyData& record) {
    json.at("remote_config_id").get_to(record.remote_config_id);
    // A list keeps the order of its JSON array and is not sorted by position. Moving an entry in
    // the text therefore changes which pack an index gives.
    json.at("hard_currency").get_to(record.hard_currency);
    json.at("soft_currency").get_to(record.soft_currency);
}

inline void from_json(const Json& json, Bridge::SpecialOfferPackAmount& record) {
    // The explicit type picks the overload of the base. Left out, it would be deduced as
    // SpecialOfferPackAmount, and this function would call itself without end. The base fields lie
    // in the same JSON object as the three below, not in one of their own, so pack_amount needs
    // eight keys.
    json.get_to<Bridge::PackBenefits>(record);
    json.at("dress_up_item").get_to(record.dress_up_item);
    json.at("dress_up_by_priority").get_to(record.dress_up_by_priority);
    json.at("room_decor_item").get_to(record.room_decor_item);
}

inline void from_json(const Json& json, Bridge::SpecialOffers& record) {
    json.at("position").get_to(record.position);
    json.at("product_id").get_to(record.product_id);
    json.at("pack_name").get_to(record.pack_name);
    // A string here, unlike the int of the same name in CurrencyPack, so a bare number in the JSON
    // throws.
    json.at("pack_price").get_to(record.pack_price);
    json.at("offer_duration").get_to(record.offer_duration);
    json.at("pack_amount").get_to(record.pack_amount);
}

inline void from_json(const Json& json, Bridge::SpecialOfferData& record) {
    json.at("remote_config_id").get_to(record.remote_config_id);
    // An empty array is valid and gives an empty list; null throws, since it is not an array.
    json.at("offers").get_to(record.offers);
}

// Reads room decor entries too, as DecorVariables is an alias of ShopItem. A type derived from
// ShopItem that lacks its own overload would still compile and land here, leaving its extra fields
// at their defaults without any error.
inline void from_json(const Json& json, Bridge::ShopItem& record) {
    json.at("position").get_to(record.position);
    json.at("item_name").get_to(record.item_name);
    json.at("item_price").get_to(record.item_price);
    json.at("level_unlocked").get_to(record.level_unlocked);
}

inline void from_json(const Json& json, Bridge::DressUpVariables& record) {
    // Fills the four ShopItem fields from the same object, so an entry has seven keys in all.
    json.get_to<Bridge::ShopItem>(record);
    json.at("rewarded").get_to(record.rewarded);
    json.at("special_offer").get_to(record.special_offer);
    json.at("item_priority").get_to(record.item_priority);
}

// One bad entry in any of the lists fails the whole record; there is no partial result. A category
// with nothing to sell still needs its key, with an empty array.
inline void from_json(const Json& json, Bridge::DressUpData& record) {
    json.at("remote_config_id").get_to(record.remote_config_id);
    json.at("wigs").get_to(record.wigs);
    json.at("headwear").get_to(record.headwear);
    json.at("glasses").get_to(record.glasses);
    json.at("accessories").get_to(record.accessories);
    json.at("costumes").get_to(record.costumes);
    json.at("furs").get_to(record.furs);
    json.at("shoes").get_to(record.shoes);
}

// The mirror's items are DressUpVariables as well, so even a toothbrush entry must carry rewarded,
// special_offer and item_priority.
inline void from_json(const Json& json, Bridge::MirrorShopData& record) {
    json.at("remote_config_id").get_to(record.remote_config_id);
    json.at("mustaches").get_to(record.mustaches);
    json.at("teeth").get_to(record.teeth);
    json.at("antenna_decorations").get_to(record.antenna_decorations);
    json.at("toothbrushes").get_to(record.toothbrushes);
}

inline void from_json(const Json& json, Bridge::FoodVariables& record) {
    // As with the other derived records, the type must be spelled out to reach the base's
    // overload.
    json.get_to<Bridge::ShopItem>(record);
    json.at("energy_gain").get_to(record.energy_gain);
}

inline void from_json(const Json& json, Bridge::FoodData& record) {
    json.at("remote_config_id").get_to(record.remote_config_id);
    json.at("fruits").get_to(record.fruits);
    json.at("snacks").get_to(record.snacks);
    json.at("ordinary_desserts").get_to(record.ordinary_desserts);
    json.at("fancy_desserts").get_to(record.fancy_desserts);
    // Potions share the entry type of the foods, so they need energy_gain too.
    json.at("potions").get_to(record.potions);
}

// The room records carry no remote_config_id; the one in RoomDecorData stands for all four.
inline void from_json(const Json& json, Bridge::LivingroomData& record) {
    json.at("walls").get_to(record.walls);
    json.at("stairs").get_to(record.stairs);
    json.at("floor").get_to(record.floor);
}

// Each room has its own set of lists, and walls is the only one that all four share. A list copied
// from another room's JSON is ignored if its key is not read here.
inline void from_json(const Json& json, Bridge::KitchenData& record) {
    json.at("walls").get_to(record.walls);
    json.at("fridge").get_to(record.fridge);
    json.at("table").get_to(record.table);
}

inline void from_json(const Json& json, Bridge::BathroomData& record) {
    json.at("walls").get_to(record.walls);
    json.at("bathtub").get_to(record.bathtub);
    json.at("floor").get_to(record.floor);
}

// The keys may come in any order in the JSON, since each is looked up by name.
inline void from_json(const Json& json, Bridge::BedroomData& record) {
    json.at("walls").get_to(record.walls);
    json.at("floor").get_to(record.floor);
    json.at("bed").get_to(record.bed);
    json.at("music").get_to(record.music);
    json.at("closet").get_to(record.closet);
}

inline void from_json(const Json& json, Bridge::RoomDecorData& record) {
    json.at("remote_config_id").get_to(record.remote_config_id);
    json.at("bundle_enabled").get_to(record.bundle_enabled);
    // Every room must be present as an object, whatever bundle_enabled says.
    json.at("living_room").get_to(record.living_room);
    json.at("kitchen").get_to(record.kitchen);
    json.at("bathroom").get_to(record.bathroom);
    json.at("bedroom").get_to(record.bedroom);
}

inline void from_json(const Json& json, Bridge::NeedsVariables& record) {
    json.at("fun_need").get_to(record.fun_need);
    json.at("food_need").get_to(record.food_need);
    json.at("bath_need").get_to(record.bath_need);
    json.at("sleep_need").get_to(record.sleep_need);
}

inline void from_json(const Json& json, Bridge::NeedsData& record) {
    json.at("remote_config_id").get_to(record.remote_config_id);
    // These three are floats and keep their fraction, unlike the needs below.
    json.at("xp_conversion_factor").get_to(record.xp_conversion_factor);
    json.at("xp_scale").get_to(record.xp_scale);
    json.at("xp_progression").get_to(record.xp_progression);
    json.at("drains_one_in_sec").get_to(record.drains_one_in_sec);
    json.at("gains_one_in_sec").get_to(record.gains_one_in_sec);
}

// Reads the common head of the level-up, time travel and mini game rewards. It takes the base
// type, so those overloads must name RewardSwitches when they call it.
inline void from_json(const Json& json, Bridge::RewardSwitches& record) {
    json.at("remote_config_id").get_to(record.remote_config_id);
    json.at("enabled").get_to(record.enabled);
    json.at("rewarded").get_to(record.rewarded);
}

inline void from_json(const Json& json, Bridge::RewardsLevelUpData& record) {
    json.get_to<Bridge::RewardSwitches>(record);
    // Fractions count here: 1.5 stays 1.5.
    json.at("reward_hard_currency").get_to(record.reward_hard_currency);
    json.at("reward_soft_currency").get_to(record.reward_soft_currency);
}

inline void from_json(const Json& json, Bridge::TimeTravelRewardsData& record) {
    json.get_to<Bridge::RewardSwitches>(record);
    // The scales of this record are ints while its progressions are floats: a scale of 10.5 would
    // become 10, a progression of 1.25 stays as it is.
    json.at("hard_currency_scale").get_to(record.hard_currency_scale);
    json.at("hard_currency_reward_progression").get_to(record.hard_currency_reward_progression);
    json.at("soft_currency_scale").get_to(record.soft_currency_scale);
    json.at("soft_currency_reward_progression").get_to(record.soft_currency_reward_progression);
}

inline void from_json(const Json& json, Bridge::MiniGameRewardsData& record) {
    json.get_to<Bridge::RewardSwitches>(record);
    // A float here, so 10.5 is kept, unlike the int of the same name in TimeTravelRewardsData.
    json.at("soft_currency_scale").get_to(record.soft_currency_scale);
    json.at("soft_currency_reward_progression").get_to(record.soft_currency_reward_progression);
    json.at("golden_bars_divider").get_to(record.golden_bars_divider);
}

inline void from_json(const Json& json, Bridge::DailyCurrencyRewards& record) {
    json.at("min_amount").get_to(record.min_amount);
    json.at("max_amount").get_to(record.max_amount);
    // Whole percents only: 12.5 would be read as 12.
    json.at("probability").get_to(record.probability);
}

// Leaving out one currency fails the record rather than giving zero amounts.
inline void from_json(const Json& json, Bridge::DailyRewards& record) {
    json.at("hard_currency").get_to(record.hard_currency);
    json.at("soft_currency").get_to(record.soft_currency);
}

inline void from_json(const Json& json, Bridge::DailyRewardsData& record) {
    json.at("remote_config_id").get_to(record.remote_config_id);
    json.at("enabled").get_to(record.enabled);
    // Read even when enabled is false, so a switched-off daily reward still needs its complete
    // rewards object.
    json.at("rewards").get_to(record.rewards);
}

// Has no rewarded field, which is why it reads its head itself instead of going through
// RewardSwitches.
inline void from_json(const Json& json, Bridge::TimeTravelXPData& record) {
    json.at("remote_config_id").get_to(record.remote_config_id);
    json.at("enabled").get_to(record.enabled);
    json.at("time_travel_scale").get_to(record.time_travel_scale);
    json.at("time_travel_progression").get_to(record.time_travel_progression);
}

}  // namespace services
