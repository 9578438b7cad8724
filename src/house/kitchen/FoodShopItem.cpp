/*
 * Holds the state of one food for sale and shows the matching sign. The shop sets video, level and
 * price through SetFoodItemState, and the lock is then worked out from these and the player's
 * level. Toss is separate from that state and checks neither lock nor price, which is up to the
 * caller.
 */
#include "house/kitchen/FoodShopItem.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "framework/core/Constants.h"
#include "framework/scenes/ObjectAnimations.h"

namespace house {
namespace {

const ComponentRegistration<FoodShopItem> registration;

constexpr float strongestSidePush = 0.1f;
constexpr float upwardPush = 0.15f;
constexpr float strongestSpin = 10;

}  // namespace

void FoodShopItem::Describe(Schema<FoodShopItem>& schema) {
    schema.Required("unlockedItem", &FoodShopItem::unlockedItem);
    schema.Required("lockedItem", &FoodShopItem::lockedItem);
    schema.Required("watchVideoItem", &FoodShopItem::watchVideoItem);
    schema.Required("unlockedAtLevelTXT", &FoodShopItem::unlockedAtLevelTXT);
    schema.Required("priceTXT", &FoodShopItem::priceTXT);
    schema.Required("foodName", &FoodShopItem::foodName);
    schema.Required("foodToSpawn", &FoodShopItem::foodToSpawn);
    schema.Required("foodStartPosition", &FoodShopItem::foodStartPosition);
    schema.Required("plateAnimator", &FoodShopItem::plateAnimator);
    schema.Field("foodJumpingSide", &FoodShopItem::foodJumpingSide);
    schema.Field("price", &FoodShopItem::price);
    schema.Field("unlockAtLevel", &FoodShopItem::unlockAtLevel);
}

// Exactly one of the three signs is shown: video comes first, then the lock, then the price. The
// fields have to be stored before the signs are set, because IsLocked reads them.
void FoodShopItem::SetFoodItemState(bool isVideoItem, int unlockLevel, int itemPrice) {
    videoItem = isVideoItem;
    unlockAtLevel = unlockLevel;
    price = itemPrice;

    watchVideoItem->SetActive(videoItem);
    lockedItem->SetActive(IsLocked());
    unlockedItem->SetActive(!videoItem && !IsLocked());
    unlockedAtLevelTXT->SetText(fmt::format("lvl {}", unlockAtLevel));
    priceTXT->SetText(std::to_string(price));
}

bool FoodShopItem::IsLocked() const {
    // A food for level 5 is locked at level 4 and open from level 5 on. The result is computed on
    // each call, but the signs change only with the next SetFoodItemState.
    return !videoItem && Constants::level < unlockAtLevel;
}

void FoodShopItem::AnimatePlate(bool pressed) const {
    ObjectAnimations::FoodPlateAnimation(*plateAnimator, pressed);
}

void FoodShopItem::Toss(Object& holder) const {
    const Vec3 start = foodStartPosition->Position();
    // The position is set on the fresh object inside the callback, so the food starts from its
    // plate and not from the holder.
    Object& food = foodToSpawn->Instantiate(&holder, [&](Object& fresh) { fresh.SetPosition(start); });

    const float side = foodJumpingSide == FoodJumpingSide::Right ? 1 : -1;
    const Handle<Rigidbody> body = food.Get<Rigidbody>();
    // The push upwards is fixed while the one to the side varies from 0, so some foods hop almost
    // straight up.
    body->AddImpulse({side * Random::Range(0.0f, strongestSidePush), upwardPush, 0});
    // The spin about x starts at 1, so that no food comes down without tumbling.
    body->AddAngularImpulse({Random::Range(1.0f, strongestSpin), Random::Range(0.0f, strongestSpin),
                             Random::Range(0.0f, strongestSpin)});
}

}  // namespace house
