#pragma once

#include <string>
#include <vector>

#include "engine/assets/Data.h"
#include "engine/scene/Component.h"
#include "house/kitchen/FoodRules.h"
#include "house/kitchen/KitchenChannels.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace house {

class KitchenMixer;
class PlateController;

enum class FoodTasteType { Hot, Sour, Sweets };

/// The kitchen. The player drags a food from a plate to the pet's mouth, or into the blender while its view
/// is open, and opens the food shop at the fridge.
///
/// A food is the first child of a container named after it, and its own first child is its shadow.
class KitchenController : public Component, public KitchenChannels {
public:
    struct FoodDetails {
        static void Describe(Schema<FoodDetails>& schema);

        std::string foodName;
        /// Only for a food that the shop's record leaves out.
        int foodEnergy = 0;
        FoodTasteType foodTasteType = FoodTasteType::Sweets;
    };

    static void Describe(Schema<KitchenController>& schema);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetPlatesHolders();
    void SetPlatesHolderState(bool shown);
    void RefillPlates();
    void MoveKitchenPlates(MovePlateDirection direction);
    void ReturnToKitchenMain();
    void ClickedOn3DObject(const Object& tapped);

    void CheckSelectedItem(const Handle<Object>& pressed);
    void DraggingItem();
    void CheckReleasedItem();
    void CancelDrag();
    void PutFoodBack();
    bool IsFoodAtMouth() const;

    void OfferFood(Object& food);
    void FeedInTutorial();
    void Swallow();
    void FoodEaten(const progression::FoodItem& food);
    Sequence FoodTasteTypeEaten(FoodTasteType taste);

    Handle<Camera> kitchenCameraRef;
    Handle<PlateController> plateController;
    Handle<KitchenMixer> mixer;
    Handle<Object> platesMainHolder;
    Handle<Object> tutorialPlatesHolder;
    Handle<Object> tutorialFood;
    Handle<ParticleSystem> crumbs;
    /// By category and item number.
    Data<std::vector<std::vector<FoodDetails>>> foodItems;

    FoodRecords foodRCData;
    /// None unless a food is being dragged.
    Handle<Object> selectedFoodItem;
    /// In the food's container.
    Vec3 foodStartposition{0};
    int movePlateSoundCounter = 0;
    int selectFruitCounter = 0;
};

}  // namespace house
