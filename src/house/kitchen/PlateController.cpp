/*
 * Keeps three things in step: the stored inventory, the circle of foods and the plates that show
 * part of it. A refill waits for the storage to load, builds the circle anew and serves every
 * position. A turn moves the circle and the plates' positions together, then serves just the plate
 * that has changed ends. Food can't be picked up during a turn, which the shared isSafeToMoveFood
 * flag tells KitchenController.
 */
#include "house/kitchen/PlateController.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Log.h"
#include "framework/core/Constants.h"
#include "framework/ui/MainGameplayChannels.h"
#include "house/kitchen/KitchenChannels.h"
#include "house/kitchen/SinglePlate.h"

namespace house {
namespace {

using progression::FoodData;
using progression::FoodItem;

const ComponentRegistration<PlateController> registration;

constexpr std::string_view turning = "MovePlate";
constexpr std::string_view filling = "InitializeItems";

constexpr float turnSeconds = 0.5f;
/// By then the plate that changes ends is out of sight.
constexpr float swapSeconds = 0.2f;

/// The HUD takes this to mean: hide the plate buttons and change nothing else.
constexpr ModelReferenceId noPlateButtons = ModelReferenceId::Egypt;

}  // namespace

void PlateController::Describe(Schema<PlateController>& schema) {
    schema.Required("plates", &PlateController::plates);
    schema.Required("foodTypes", &PlateController::foodTypes);
}

void PlateController::InitializeItems() {
    // A turn left running would move the plates on after they had been reset.
    EndTurn();
    for (const Handle<SinglePlate>& plate : plates) plate->ReturnToInitialPosition();
    // Two waiting fills would compete for one loaded flag, so the older one is dropped.
    Stop(filling);
    Start(FillOnceLoaded(), filling);
}

Sequence PlateController::FillOnceLoaded() {
    co_await Until([] { return FoodData::foodStorageLoaded; });
    // Uses up the flag, so the next fill waits for a fresh load.
    FoodData::foodStorageLoaded = false;

    foods = FoodCircle(FoodData::OwnedFoods());
    Log::Info("Number of food items - {}", foods.NumberOfItems());
    ShowPlateButtons();
    SetAvailableItemsList();
}

bool PlateController::FoodEaten(const FoodItem& food) {
    // Read before the removal, since both the choice below and the result depend on it. With 3 in
    // stock, the food stays in the circle and its plate shows 2; with 1, it leaves the circle and
    // the other foods are laid out anew.
    const int before = FoodData::Count(food.foodType, food.foodNumber);
    FoodData::Add(food.foodType, food.foodNumber, -1);
    FoodData::SaveFoodStorage();

    if (before > 1) {
        Log::Info("RETURN SAME FOOD - {}", before - 1);
    } else {
        foods.RemoveFoodFromList(food);
        Log::Info("<color=green> REMOVE FOOD FROM LIST - ITEMS LEFT - {}</color>", foods.NumberOfItems());
        ShowPlateButtons();
    }
    SetAvailableItemsList();
    return before > 0;
}

void PlateController::MovePlate(MovePlateDirection direction) {
    if (foods.CanTurn() && !IsRunning(turning)) Start(Turn(direction), turning);
}

Sequence PlateController::Turn(MovePlateDirection direction) {
    KitchenChannels::isSafeToMoveFood = false;
    for (const Handle<SinglePlate>& plate : plates) plate->StartTurning(direction);
    co_await Seconds(swapSeconds);

    // The circle and the plates' positions must change together, or foods and plates would no
    // longer match.
    foods.Turn(direction);
    SinglePlate::updateCurrentPlatePositionEvent.Raise(direction);
    // The plate that changed ends is now at the first position after a right turn and at the last
    // after a left one. The others carry their foods along.
    SetFoodOnPlates(direction == MovePlateDirection::Right ? 0 : FoodCircle::positions - 1);
    co_await Seconds(turnSeconds - swapSeconds);

    KitchenChannels::isSafeToMoveFood = true;
}

// A stopped turn doesn't reach its last line, so the flag has to be raised here or food would stay
// locked.
void PlateController::EndTurn() {
    Stop(turning);
    KitchenChannels::isSafeToMoveFood = true;
}

void PlateController::ShowPlateButtons() const {
    if (!Constants::InKitchen()) return;
    MainGameplayChannels::activateMainGameplayUIEvent.Raise(foods.CanTurn() ? ModelReferenceId::KitchenModel
                                                                            : noPlateButtons);
}

void PlateController::SetAvailableItemsList() {
    for (int position = 0; position < FoodCircle::positions; ++position) SetFoodOnPlates(position);
}

void PlateController::SetFoodOnPlates(int position) {
    const std::optional<FoodItem> food = foods.At(position);
    if (!food) {
        PlateAt(position).Clear();
        return;
    }
    const auto category = static_cast<size_t>(food->foodType);
    Log::Info("<color=green>SetFoodOnPlates: itemType - {}, itemNumber - {}, position - {}</color>", category,
              food->foodNumber, position);
    PlateAt(position).Serve(*foodTypes.at(category).at(food->foodNumber),
                            FoodData::Count(food->foodType, food->foodNumber));
}

// If no plate stands there, the index equals the number of plates and at throws, rather than the
// end being dereferenced.
SinglePlate& PlateController::PlateAt(int position) const {
    const auto standsThere = [&](const auto& plate) { return plate->CurrentPosition() == position; };
    return *plates.at(std::ranges::find_if(plates, standsThere) - plates.begin());
}

}  // namespace house
