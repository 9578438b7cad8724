/*
 * Keeps the foods in a vector that is read as a ring, with leftIndex marking the food at position
 * 0. Turning moves only that index, while removal changes the vector and resets the index.
 */
#include "house/kitchen/FoodCircle.h"

#include <algorithm>

namespace house {

std::optional<FoodCircle::FoodItem> FoodCircle::At(int position) const {
    // An empty ring leaves here too, before the remainder below would divide by zero.
    if (position >= NumberOfItems()) return std::nullopt;
    return availableFoodItems[(leftIndex + position) % NumberOfItems()];
}

void FoodCircle::Turn(MovePlateDirection direction) {
    if (!CanTurn()) return;
    // A step of N - 1 goes back by one without a negative index: with 5 foods, 0 becomes 4.
    const int step = direction == MovePlateDirection::Left ? 1 : NumberOfItems() - 1;
    leftIndex = (leftIndex + step) % NumberOfItems();
}

void FoodCircle::RemoveFoodFromList(const FoodItem& food) {
    const std::optional<FoodItem> middle = At(1);
    const std::optional<FoodItem> right = At(2);
    std::erase_if(availableFoodItems, [&](const FoodItem& entry) { return entry.AreEqual(food); });
    leftIndex = 0;
    if (!middle || !right || !middle->AreEqual(food)) return;

    // The next food out of view fills the gap, so that the right one can stay on its plate.
    const auto afterRight = Find(*right) + 1;
    // Taking B out of A B C D leaves A C D. D is then moved before C, which gives A D C.
    const FoodItem next = afterRight == availableFoodItems.end() ? availableFoodItems.front() : *afterRight;
    availableFoodItems.erase(Find(next));
    availableFoodItems.insert(Find(*right), next);
}

std::vector<FoodCircle::FoodItem>::iterator FoodCircle::Find(const FoodItem& food) {
    return std::ranges::find(availableFoodItems, food.foodId, &FoodItem::foodId);
}

}  // namespace house
