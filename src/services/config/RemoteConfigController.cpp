/*
 * Holds the built-in configuration texts and turns them into records on request. The constructor
 * gathers the texts by key; after that they are only read. Each record getter names its key and
 * its type and leaves the work to Parse, which uses the from_json overloads of RemoteConfigJson.h.
 * InAppDefaults takes a copy of the same texts and adds the plain switches, which are not records
 * and never pass through Parse.
 */
#include "services/config/RemoteConfigController.h"

#include "engine/assets/Content.h"
#include "services/config/RemoteConfigJson.h"

#include <fmt/core.h>

namespace services {

RemoteConfigController::RemoteConfigController() {
    const engine::Content& content = engine::Content::Current();
    // The key is what follows the last slash: an address ending in /economy_needs_v1 is stored as
    // economy_needs_v1. Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole
    // address is the key.
    for (const std::string& address : content.Addresses("json", "Analytics"))
        defaultTexts[address.substr(address.rfind('/') + 1)] = content.Text("json", address);
}

std::map<std::string, std::string> RemoteConfigController::InAppDefaults() const {
    std::map<std::string, std::string> defaults = defaultTexts;
    // Erases from the copy only. The getters for these rewards and for the time travel XP still
    // find their texts in defaultTexts.
    std::erase_if(defaults, [](const auto& entry) {
        return entry.first.starts_with("rewards_") || entry.first.starts_with("economy_time_travel_xp");
    });
    // Set after the copy, so these values win over a built-in text of the same key. They are words
    // because ReturnSimpleRCData compares the text with true.
    defaults[force_update] = "false";
    for (const char* key : {background_music, show_intro, show_tutorial, revoke_consent_settings_required})
        defaults[key] = "true";
    return defaults;
}

template <class Record>
Record RemoteConfigController::Parse(const std::string& key) const {
    try {
        // A missing key (from at), malformed JSON and a missing or mistyped field all throw kinds
        // of std::exception, so the one handler below turns each into a ContentError that names
        // the key.
        return Json::parse(defaultTexts.at(key)).get<Record>();
    } catch (const std::exception& error) {
        throw engine::ContentError(fmt::format("{}.json: {}", key, error.what()));
    }
}

// Gives the inline getters of the header a plain function to call, since the body of Parse is
// visible only in this file.
Bridge::AdObj RemoteConfigController::Ad(const std::string& key) const {
    return Parse<AdObj>(key);
}

Bridge::MiniGameReviveData RemoteConfigController::Return_ads_rwv_minigame_revive() const {
    return Parse<MiniGameReviveData>("ads_rwv_minigame_revive_v1");
}

Bridge::ShopCurrencyData RemoteConfigController::Return_economy_currency_shop() const {
    return Parse<ShopCurrencyData>("economy_currency_shop_v1");
}

Bridge::SpecialOfferData RemoteConfigController::Return_economy_special_offers() const {
    return Parse<SpecialOfferData>("economy_special_offers_v1");
}

Bridge::DressUpData RemoteConfigController::Return_economy_dress_up_shop() const {
    return Parse<DressUpData>("economy_dress_up_shop_v1");
}

Bridge::MirrorShopData RemoteConfigController::Return_economy_mirror_shop() const {
    return Parse<MirrorShopData>("economy_mirror_shop_v1");
}

Bridge::FoodData RemoteConfigController::Return_economy_food_shop() const {
    return Parse<FoodData>("economy_food_shop_v1");
}

Bridge::RoomDecorData RemoteConfigController::Return_economy_room_decor_shop() const {
    return Parse<RoomDecorData>("economy_room_decor_shop_v1");
}

Bridge::NeedsData RemoteConfigController::Return_economy_needs() const {
    return Parse<NeedsData>("economy_needs_v1");
}

Bridge::TimeTravelXPData RemoteConfigController::Return_economy_time_travel_xp() const {
    return Parse<TimeTravelXPData>("economy_time_travel_xp_v1");
}

Bridge::RewardsLevelUpData RemoteConfigController::Return_rewards_lvl_up() const {
    return Parse<RewardsLevelUpData>("rewards_lvl_up_v1");
}

Bridge::DailyRewardsData RemoteConfigController::Return_rewards_daily_reward() const {
    return Parse<DailyRewardsData>("rewards_daily_reward_v1");
}

Bridge::TimeTravelRewardsData RemoteConfigController::Return_rewards_time_travel() const {
    return Parse<TimeTravelRewardsData>("rewards_time_travel_v1");
}

Bridge::MiniGameRewardsData RemoteConfigController::Return_rewards_mini_games() const {
    return Parse<MiniGameRewardsData>("rewards_mini_games_v1");
}

}  // namespace services
