#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "house/kitchen/FoodCircle.h"

namespace house {

class SinglePlate;

/// Lays the food inventory out on three plates, which turn to bring the other foods into view.
class PlateController : public Component {
public:
    static void Describe(Schema<PlateController>& schema);

    /// Starts afresh from the first foods, once the inventory has been loaded again.
    void InitializeItems();

    /// Takes one of that food from the inventory and saves it. False when there was none.
    bool FoodEaten(const progression::FoodItem& food);

    /// Does nothing during a turn, or with fewer than three foods.
    void MovePlate(MovePlateDirection direction);

private:
    void OnEnable() override { InitializeItems(); }
    void OnDisable() override { EndTurn(); }

    Sequence FillOnceLoaded();
    Sequence Turn(MovePlateDirection direction);
    void EndTurn();
    void ShowPlateButtons() const;
    void SetAvailableItemsList();
    void SetFoodOnPlates(int position);
    SinglePlate& PlateAt(int position) const;

    std::vector<Handle<SinglePlate>> plates;
    /// The foods' containers, by category and item number.
    std::array<std::vector<Handle<Object>>, progression::FoodData::categoryCount> foodTypes;

    FoodCircle foods;
};

}  // namespace house
