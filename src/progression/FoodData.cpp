/*
 * Keeps a list of counts for each category, indexed by item, and mirrors it in the preferences
 * under one key per category. Reading, adding and saving reach the lists through Counts, which
 * loads them the first time; Add and Count throw on an item outside its list.
 */
#include "progression/FoodData.h"

#include <fmt/core.h>

#include "engine/assets/Content.h"
#include "engine/core/EnumNames.h"
#include "framework/core/PlayerPrefs.h"
#include "progression/Amounts.h"

namespace progression {
namespace {

std::string KeyOf(FoodCategory category) {
    // Keys count from 1: Fruits are Food_Base_1 and Cocktails Food_Base_6.
    return fmt::format("Food_Base_{}", static_cast<int>(category) + 1);
}

int KindsOfFood(size_t category) {
    const Node& tastes = Content::Current().Definition("data", "house/kitchen/Tastes");
    return static_cast<int>(tastes.Items()[category].Items().size());
}

}  // namespace

void FoodData::Add(FoodCategory category, int item, int amount) {
    int& count = Counts(category).at(item);
    // The sum is taken in double so that it cannot overflow an int before it is limited.
    count = SaturatedAmount(static_cast<double>(count) + amount);
}

std::vector<FoodItem> FoodData::OwnedFoods() {
    std::vector<FoodItem> owned;
    for (const FoodCategory category : EnumValues<FoodCategory>()) {
        for (int item = 0; item < std::ssize(Counts(category)); ++item) {
            if (Count(category, item) > 0) owned.emplace_back(category, item, Count(category, item));
        }
    }
    return owned;
}

void FoodData::LoadFoodStorage() {
    for (const FoodCategory category : EnumValues<FoodCategory>()) {
        const auto index = static_cast<size_t>(category);
        // Writes to foodBases directly, since Counts would call back here while the lists are
        // empty.
        foodBases[index] = PlayerPrefs::GetPaddedIntArray(KeyOf(category), 0, KindsOfFood(index));
        for (int& count : foodBases[index]) count = SaturatedAmount(count);
    }
    foodStorageLoaded = true;
}

void FoodData::SaveFoodStorage() {
    for (const FoodCategory category : EnumValues<FoodCategory>()) {
        PlayerPrefs::SetIntArray(KeyOf(category), Counts(category));
    }
}

std::vector<int>& FoodData::Counts(FoodCategory category) {
    if (foodBases.front().empty()) LoadFoodStorage();
    return foodBases.at(static_cast<size_t>(category));
}

}  // namespace progression
