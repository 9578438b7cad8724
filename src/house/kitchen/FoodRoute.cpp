/*
 * Manages the foods kept under the storage object, whose child order stands for their age.
 */
#include "house/kitchen/FoodRoute.h"

#include "engine/assets/ComponentRegistration.h"

namespace house {
namespace {

const ComponentRegistration<FoodRoute> registration;

}  // namespace

void FoodRoute::Describe(Schema<FoodRoute>& schema) {
    schema.Required("foodStorage", &FoodRoute::foodStorage);
}

void FoodRoute::ShowOnlyNewest(int count) const {
    // With 8 stored and a count of 6, children 0 and 1 are hidden.
    for (int index = 0; index < StoredFoods() - count; ++index) foodStorage->Child(index).SetActive(false);
}

void FoodRoute::ClearFoodStorageOnClose() const {
    for (const Handle<Object>& food : foodStorage->Children()) food->Destroy();
}

}  // namespace house
