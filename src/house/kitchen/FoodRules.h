#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "progression/FoodData.h"
#include "progression/RoomProgressId.h"
#include "services/config/RemoteConfigBridge.h"

namespace house {

using FoodRecords = services::RemoteConfigBridge::FoodData;

/// A rise or a fall of one of the pet's needs.
struct NeedChange {
    progression::RoomProgressId need;
    int amount;

    bool operator==(const NeedChange&) const = default;
};

/// The food that a plate's container stands for, such as "FoodFruit_0".
std::optional<progression::FoodItem> FoodOfContainer(std::string_view name);

/// Price, unlock level and gain. None for a cocktail, which is not sold, and for a food that a short
/// array leaves out.
const services::RemoteConfigBridge::FoodVariables* FindRecord(const progression::FoodItem& food,
                                                              const FoodRecords& records);

/// What eating the food does, in order. `contentGain` stands in for a record that is missing.
std::vector<NeedChange> EffectOf(const progression::FoodItem& food, const FoodRecords& records,
                                 int contentGain);

}  // namespace house
