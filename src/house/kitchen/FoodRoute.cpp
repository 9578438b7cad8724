#include "house/kitchen/FoodRoute.h"

#include "engine/assets/ComponentRegistration.h"

namespace house {
namespace {

const ComponentRegistration<FoodRoute> registration;

}  // namespace

void FoodRoute::Describe(Schema<FoodRoute>& schema) {
    schema.Required("foodStorage", &FoodRoute::foodStorage);
}

void FoodRoute::ClearFoodStorageOnClose() const {
    for (const Handle<Object>& food : foodStorage->Children()) food->Destroy();
}

}  // namespace house
