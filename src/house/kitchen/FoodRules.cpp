/*
 * Translates between container names, food items, shop records and effects on the pet's needs. The
 * category's number is the index into both tables here, so their order has to match the enum. A
 * name or food without a match gives an empty result or, for the effect, a fallback gain.
 */
#include "house/kitchen/FoodRules.h"

#include <array>
#include <charconv>

namespace house {
namespace {

using progression::FoodCategory;
using progression::FoodItem;
using Need = progression::RoomProgressId;

/// By category. One separator stands between a prefix and the item number.
constexpr std::array<std::string_view, 6> containerPrefixes{
    "FoodFruit", "FoodSnacks", "FoodDeserts", "FoodFancyDeserts", "FoodPotions", "FoodCocktail"};

// Cocktails have no entry, so their category number falls past the end and FindRecord returns
// null.
constexpr std::array recordsByCategory{&FoodRecords::fruits, &FoodRecords::snacks,
                                       &FoodRecords::ordinary_desserts, &FoodRecords::fancy_desserts,
                                       &FoodRecords::potions};

constexpr int full = 100;
constexpr NeedChange stickyFingers{Need::Bathroom, -3};

// The order matters, since a potion's item number is cast straight to this enum.
enum class Potion { Hunger, Energy, Super };

std::vector<NeedChange> EffectOf(Potion potion) {
    switch (potion) {
        case Potion::Hunger: return {{Need::Kitchen, -full}};
        case Potion::Energy: return {{Need::Bedroom, full}};
        case Potion::Super:
            return {{Need::Livingroom, full},
                    {Need::Kitchen, full},
                    {Need::Bathroom, full},
                    {Need::Bedroom, full}};
    }
    // A potion number outside the three cases ends up here and changes nothing.
    return {};
}

}  // namespace

std::optional<FoodItem> FoodOfContainer(std::string_view name) {
    for (size_t category = 0; category < containerPrefixes.size(); ++category) {
        const std::string_view prefix = containerPrefixes[category];
        // A name that is only the prefix is passed over, as substr would throw when asked to start
        // beyond its end.
        if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;

        // "FoodFruit_12" loses 9 letters and the separator, which leaves "12".
        const std::string_view digits = name.substr(prefix.size() + 1);
        int number = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc()) break;
        return FoodItem(static_cast<FoodCategory>(category), number);
    }
    return std::nullopt;
}

const services::RemoteConfigBridge::FoodVariables* FindRecord(const FoodItem& food,
                                                              const FoodRecords& records) {
    const auto category = static_cast<size_t>(food.foodType);
    if (category >= recordsByCategory.size()) return nullptr;
    const auto& shelf = records.*recordsByCategory[category];
    return food.foodNumber >= 0 && food.foodNumber < std::ssize(shelf) ? &shelf[food.foodNumber] : nullptr;
}

std::vector<NeedChange> EffectOf(const FoodItem& food, const FoodRecords& records, int contentGain) {
    // Potions are handled before the lookup: they can have a record, but its gain is not used for
    // them.
    if (food.foodType == FoodCategory::Potions) return EffectOf(static_cast<Potion>(food.foodNumber));
    if (food.foodType == FoodCategory::Cocktails) return {{Need::Kitchen, full}, stickyFingers};
    const auto* record = FindRecord(food, records);
    return {{Need::Kitchen, record ? record->energy_gain : contentGain}, stickyFingers};
}

}  // namespace house
