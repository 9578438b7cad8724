#pragma once

#include <optional>
#include <vector>

#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"
#include "progression/FoodData.h"

namespace house {

/// The foods on offer, as a ring of which three neighbors are in view: at positions 0 (left), 1 and 2.
class FoodCircle {
public:
    using FoodItem = progression::FoodItem;

    static constexpr int positions = 3;

    FoodCircle() = default;
    explicit FoodCircle(std::vector<FoodItem> foods) : availableFoodItems(std::move(foods)) {}

    int NumberOfItems() const { return static_cast<int>(availableFoodItems.size()); }
    bool CanTurn() const { return NumberOfItems() >= positions; }

    /// None when there are too few foods to fill that position.
    std::optional<FoodItem> At(int position) const;

    /// The foods in view move that way, and the next one of the ring comes in behind them.
    void Turn(MovePlateDirection direction);

    /// Takes out a food that has run out. The view starts again at the first food.
    void RemoveFoodFromList(const FoodItem& food);

private:
    std::vector<FoodItem>::iterator Find(const FoodItem& food);

    std::vector<FoodItem> availableFoodItems;
    int leftIndex = 0;
};

}  // namespace house
