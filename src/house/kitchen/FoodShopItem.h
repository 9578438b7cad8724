#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Animator;
class Template;
class Text;
}  // namespace engine

namespace house {

enum class FoodJumpingSide { Left, Right };

/// One food on a shelf of the shop, with the sign that shows its price, its lock or its video.
class FoodShopItem : public Component {
public:
    static void Describe(Schema<FoodShopItem>& schema);

    void SetFoodItemState(bool isVideoItem, int unlockLevel, int itemPrice);

    void Unlock() { SetFoodItemState(false, 0, price); }
    /// Keeps the price and level it has when the shop's record is missing.
    void SetFoodItemState(bool isVideoItem) { SetFoodItemState(isVideoItem, unlockAtLevel, price); }

    bool IsVideoItem() const { return videoItem; }
    /// The video food never is.
    bool IsLocked() const;
    int Price() const { return price; }
    const std::string& FoodName() const { return foodName; }

    void AnimatePlate(bool pressed) const;
    /// Makes a copy of the food hop off its plate and tumble down.
    void Toss(Object& holder) const;

private:
    Handle<Object> unlockedItem;
    Handle<Object> lockedItem;
    Handle<Object> watchVideoItem;
    Handle<Text> unlockedAtLevelTXT;
    Handle<Text> priceTXT;

    /// As analytics knows it.
    std::string foodName;
    Asset<Template> foodToSpawn;
    Handle<Object> foodStartPosition;
    Handle<Animator> plateAnimator;
    /// Right is +x.
    FoodJumpingSide foodJumpingSide = FoodJumpingSide::Left;

    bool videoItem = false;
    /// The content's, until the shop's record gives its own.
    int unlockAtLevel = 0;
    int price = 0;
};

}  // namespace house
