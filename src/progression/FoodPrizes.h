#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "progression/FoodData.h"

namespace progression {

/// Says which food its object pictures.
struct FoodReward : Component {
    static void Describe(Schema<FoodReward>& schema);

    FoodCategory foodCategory{};
    int foodIndex = 0;
};

/// The foods of a reward ceremony: a few are drawn and added to the inventory, pop up, hover, and fly into a
/// picture of the kitchen that slides in for them.
class FoodPrizes : public Component {
public:
    static void Describe(Schema<FoodPrizes>& schema);

    /// Draws a different food for each of the `endPositions`, and saves them to the inventory.
    void GetFoodReward();
    /// Shows the foods that were drawn, and ends when the kitchen has left with them.
    Sequence AnimateFoodReward();

private:
    void OnDisable() override;

    void ScaleUpFoodObjects(Object& food, Vec3 endPosition) const;
    void ShowGlows(bool shown) const;

    /// Holds a FoodReward for each food. The last is drawn only when no other is left.
    Handle<Object> foodRewards;
    Vec3 startPosition;
    std::vector<Vec3> endPositions;
    /// Where the foods vanish into the kitchen.
    Vec3 secondEndPosition;
    std::vector<Handle<Object>> glows;
    Handle<Object> kitchenObj;
    Vec3 kitchenObj_startEndPosition;
    Vec3 kitchenObj_mainPosition;

    std::vector<Handle<Object>> drawnFoods;
};

}  // namespace progression
