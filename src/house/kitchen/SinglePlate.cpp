/*
 * Tracks where one plate stands, picks its turning animation and holds the container of the food
 * it shows. In a turn, StartTurning has to come before the position update, because the animation
 * is chosen by the position being left. Containers not on a plate wait under spareFoods.
 */
#include "house/kitchen/SinglePlate.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "house/kitchen/FoodCircle.h"

namespace house {
namespace {

const ComponentRegistration<SinglePlate> registration;

/// The values of the animator's "MovePlate", by the position that the plate leaves.
constexpr std::array movesLeft{2, 1, 0};
constexpr std::array movesRight{4, 5, 3};

}  // namespace

void SinglePlate::Describe(Schema<SinglePlate>& schema) {
    schema.Field("initialPosition", &SinglePlate::initialPosition);
    schema.Required("numberOfItemsTXT", &SinglePlate::numberOfItemsTXT);
    schema.Required("emptyPlateObj", &SinglePlate::emptyPlateObj);
    schema.Required("spareFoods", &SinglePlate::spareFoods);
}

void SinglePlate::OnEnable() {
    ReturnToInitialPosition();
    updateCurrentPlatePositionEvent.Add(this, &SinglePlate::UpdateCurrentPosition);
}

// The position and the animator are reset together, so that the number matches what is seen.
void SinglePlate::ReturnToInitialPosition() {
    currentPosition = initialPosition;
    Owner().Get<Animator>()->Reset();
}

// A left turn from position 0 sets 2, and a right turn from there sets 4.
void SinglePlate::StartTurning(MovePlateDirection direction) {
    const auto& moves = direction == MovePlateDirection::Left ? movesLeft : movesRight;
    Owner().Get<Animator>()->SetInt("MovePlate", moves.at(currentPosition));
}

void SinglePlate::UpdateCurrentPosition(MovePlateDirection direction) {
    // Going left adds one less than the number of positions, which keeps the remainder from going
    // negative: with three, 0 becomes (0 + 2) % 3 = 2.
    const int step = direction == MovePlateDirection::Right ? 1 : FoodCircle::positions - 1;
    currentPosition = (currentPosition + step) % FoodCircle::positions;
}

void SinglePlate::Serve(Object& container, int count) {
    // A container that is already here stays put, and just its count and visibility are renewed.
    if (!container.IsWithin(FoodHolder())) {
        Clear();
        container.SetParent(&FoodHolder(), /*keepWorldPose=*/false);
    }
    // The food may have been hidden when one of its kind was eaten or put in the blender.
    container.Child(0).SetActive(true);
    numberOfItemsTXT->SetText(std::to_string(count));
    emptyPlateObj->SetActive(false);
}

void SinglePlate::Clear() {
    for (const Handle<Object>& container : FoodHolder().Children()) {
        container->SetParent(spareFoods, /*keepWorldPose=*/false);
    }
    numberOfItemsTXT->SetText("0");
    emptyPlateObj->SetActive(true);
}

}  // namespace house
