#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace house {

/// A way for foods to travel, and the place where those that have arrived are kept. For a flight, the
/// object's children 0 to 3 are the control points of a Bézier curve.
class FoodRoute : public Component {
public:
    static void Describe(Schema<FoodRoute>& schema);

    int StoredFoods() const { return foodStorage->ChildCount(); }
    /// The food stays where it is.
    void Park(Object& food) const { food.SetParent(foodStorage); }
    /// The older foods stay in the storage, unseen.
    void ShowOnlyNewest(int count) const;
    void ClearFoodStorageOnClose() const;

private:
    Handle<Object> foodStorage;
};

}  // namespace house
