/*
 * Draws random foods from a pool of child objects, stores them in the inventory, and flies the
 * drawn ones into a picture of the kitchen. GetFoodReward has to run first: it fills drawnFoods,
 * which AnimateFoodReward plays through and OnDisable tidies up. All saving happens in the draw,
 * so an animation that is cut short loses no food. The list stays filled until the next draw
 * replaces it.
 */
#include "progression/FoodPrizes.h"

#include "engine/animation/Tween.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Random.h"
#include "house/kitchen/KitchenChannels.h"

namespace progression {
namespace {

const ComponentRegistration<FoodPrizes> registration;
const ComponentRegistration<FoodReward> rewardRegistration;

constexpr float shownScale = 1.12f;
constexpr float arrivalScale = 0.7f;
constexpr Vec3 hoverLift{0, 0.001f, 0};
constexpr float popSeconds = 1;
constexpr float hoverSeconds = 2;
constexpr float flightSeconds = 1;

/// Potions and cocktails are never given away.
void SaveCollectedFood(FoodCategory category, int foodIndex) {
    // Goes by the order of FoodCategory's values: a category ordered after FancyDeserts is not
    // stored.
    if (category <= FoodCategory::FancyDeserts) FoodData::Add(category, foodIndex, 1);
}

}  // namespace

void FoodReward::Describe(Schema<FoodReward>& schema) {
    schema.Required("foodCategory", &FoodReward::foodCategory);
    schema.Required("foodIndex", &FoodReward::foodIndex);
}

void FoodPrizes::Describe(Schema<FoodPrizes>& schema) {
    schema.Required("foodRewards", &FoodPrizes::foodRewards);
    schema.Field("startPosition", &FoodPrizes::startPosition);
    schema.Required("endPositions", &FoodPrizes::endPositions);
    schema.Field("secondEndPosition", &FoodPrizes::secondEndPosition);
    schema.Field("glows", &FoodPrizes::glows);
    schema.Required("kitchenObj", &FoodPrizes::kitchenObj);
    schema.Field("kitchenObj_startEndPosition", &FoodPrizes::kitchenObj_startEndPosition);
    schema.Field("kitchenObj_mainPosition", &FoodPrizes::kitchenObj_mainPosition);
}

void FoodPrizes::GetFoodReward() {
    std::vector<Handle<FoodReward>> remaining = foodRewards->GetAllInChildren<FoodReward>();
    drawnFoods.clear();
    // Ends at whichever runs out first: three positions and two foods give two. AnimateFoodReward
    // relies on this when it indexes endPositions by drawn food.
    while (drawnFoods.size() < endPositions.size() && !remaining.empty()) {
        const auto drawn = remaining.begin() + Random::Range(0, static_cast<int>(remaining.size()) - 1);
        const FoodReward& food = **drawn;
        SaveCollectedFood(food.foodCategory, food.foodIndex);
        drawnFoods.emplace_back(food.Owner());
        // Keeps a food from being drawn twice, and comes last because erasing invalidates the
        // iterator.
        remaining.erase(drawn);
    }
    FoodData::SaveFoodStorage();
    house::KitchenChannels::refillPlatesEvent.Raise();
}

Sequence FoodPrizes::AnimateFoodReward() {
    kitchenObj->SetLocalPosition(kitchenObj_startEndPosition);
    for (size_t index = 0; index < drawnFoods.size(); ++index)
        ScaleUpFoodObjects(*drawnFoods[index], endPositions[index]);
    ShowGlows(true);
    // Pop and hover take 3 seconds; with the flight of 1 and the later pauses of 0.5 and 1, the
    // sequence lasts 5.5.
    co_await Seconds(popSeconds + hoverSeconds);

    ShowGlows(false);
    Tween::MoveLocal(kitchenObj, kitchenObj_mainPosition, flightSeconds);
    for (const Handle<Object>& food : drawnFoods) {
        // Ends the hover, which would otherwise compete with the flight for the food's position.
        Tween::KillAll(food);
        Tween::MoveLocal(food, secondEndPosition, flightSeconds).WithEase(Ease::InBack);
        Tween::Scale(food, arrivalScale, 1.5f);
    }
    co_await Seconds(flightSeconds);

    for (const Handle<Object>& food : drawnFoods) food->SetActive(false);
    co_await Seconds(0.5f);
    Tween::MoveLocal(kitchenObj, kitchenObj_startEndPosition, 0.5f);
    co_await Seconds(1);
}

void FoodPrizes::OnDisable() {
    for (const Handle<Object>& food : drawnFoods) {
        Tween::KillAll(food);
        food->SetActive(false);
    }
    Tween::KillAll(kitchenObj);
    kitchenObj->SetLocalPosition(kitchenObj_startEndPosition);
    ShowGlows(false);
}

void FoodPrizes::ScaleUpFoodObjects(Object& food, Vec3 endPosition) const {
    // Place and zero scale are set before activation, so the food doesn't show where its last
    // flight ended.
    food.SetLocalPosition(startPosition);
    food.SetLocalScale({});
    food.SetActive(true);
    Tween::Scale(food, shownScale, popSeconds).WithEase(Ease::OutBounce);
    Tween::MoveLocal(food, endPosition, popSeconds / 2);
    // Starts after the pop; the random extra delay puts the foods out of step with each other.
    Tween::MoveLocal(food, endPosition + hoverLift, 1)
        .WithEase(Ease::InOutSine)
        .WithDelay(popSeconds + Random::Value())
        .BackAndForth();
}

void FoodPrizes::ShowGlows(bool shown) const {
    for (const Handle<Object>& glow : glows) glow->SetActive(shown);
}

}  // namespace progression
