#pragma once

#include <array>
#include <vector>

#include "framework/core/Namespaces.h"

namespace progression {

enum class FoodCategory { Fruits, Snacks, Deserts, FancyDeserts, Potions, Cocktails };

/// One kind of food, and how many of it the player has.
struct FoodItem {
    FoodItem() = default;
    FoodItem(FoodCategory category, int number, int amount = 0)
        : foodType(category),
          foodNumber(number),
          foodAmount(amount),
          foodId(100 * static_cast<int>(category) + number) {}

    /// The same kind, in whatever amount.
    bool AreEqual(const FoodItem& other) const {
        return foodType == other.foodType && foodNumber == other.foodNumber;
    }
    void DecrementFood() { --foodAmount; }

    FoodCategory foodType = FoodCategory::Fruits;
    int foodNumber = 0;
    int foodAmount = 0;
    /// Unique across the categories.
    int foodId = 0;
};

/// The food that the player owns: one set of counts for the whole run, loaded on first use. Whoever changes a
/// count calls SaveFoodStorage afterwards.
class FoodData {
public:
    FoodData() = delete;

    static constexpr std::size_t categoryCount = 6;
    /// The item of FoodCategory::Potions that restores sleep.
    static constexpr int energyPotion = 1;

    /// Tells the plates that fresh counts are ready; they clear it again.
    static inline bool foodStorageLoaded = false;

    static int Count(FoodCategory category, int item) { return Counts(category).at(item); }
    /// A negative amount takes food away, but never below 0.
    static void Add(FoodCategory category, int item, int amount);
    /// Every kind of which there is at least one, in order of category and item.
    static std::vector<FoodItem> OwnedFoods();

    /// Discards any change that was not saved.
    static void LoadFoodStorage();
    static void SaveFoodStorage();

private:
    static std::vector<int>& Counts(FoodCategory category);

    /// Empty until the first load.
    static inline std::array<std::vector<int>, categoryCount> foodBases;
};

}  // namespace progression
