#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "house/kitchen/FoodShopChannels.h"
#include "progression/FoodData.h"

namespace engine {
class Animator;
}

namespace house {

class FoodRoute;
class FoodShopItem;

/// The inside of the fridge: a row of shelves that the camera and its cart slide along. A tapped food is paid
/// for, or earned with a video, and tumbles into the cart.
class FoodShopController : public Component, public FoodShopChannels {
public:
    /// A shelf. Its foods are named "Food_<n>", in the order of the category's items.
    struct Food {
        static void Describe(Schema<Food>& schema);

        progression::FoodCategory category = progression::FoodCategory::Fruits;
        Handle<Object> shelf;
    };

    static void Describe(Schema<FoodShopController>& schema);

    /// Adds a food of the shelf in view to the inventory, and saves it.
    void FoodBought(int amount, int index);

    /// Two aids for trying out the shop: puts every food on sale for coins; gives one that is unlocked away.
    void UnlockAllFood();
    void TestFoodBuying(int index);

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetFoodShopItems();
    /// On the shelf in view; none when that has no such food.
    Handle<FoodShopItem> ItemAt(int index) const;
    void AnimateFoodPlate(bool state, int index);

    void ClickedOn3DObject(const Object& tapped);
    void BuyFood(int index);
    void VideoWatchedRewardUser() { InstantiateFood(selectedFoodIndex_videoRef); }
    void InstantiateFood(int index);
    void SettleOldestFoods() const;

    void SwipeCamera(SwipeDirection direction);
    Sequence MoveCamera(SwipeDirection direction);
    Vec3 RigPosition() const;
    Animator& CartAnimator() const;

    std::vector<Food> foodType;
    /// Between neighboring shelves.
    float moveDifference = 0.415f;
    /// The rig. A camera is among its descendants, and its first child's first child is the cart.
    Handle<Object> foodCamera;
    Handle<Object> boughtFoodHolder;
    Handle<FoodRoute> foodRoute;

    int currentlyActiveShelf = 0;
    /// In this visit.
    int boughtFoodCounter = 0;
    int pickUpSoundCounter = 0;
    int selectedFoodIndex_videoRef = 0;
};

}  // namespace house
