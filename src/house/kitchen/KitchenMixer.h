#pragma once

#include <vector>

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "framework/scenes/CameraGlide.h"

namespace engine {
class Animator;
class Camera;
class Collider;
}  // namespace engine

namespace house {

class FoodRoute;
class PlateController;

/// The blender and its close-up view. Two or more foods dropped into it make one random cocktail, which joins
/// the inventory when the view closes.
class KitchenMixer : public Component, public ColliderPointerListener {
public:
    static void Describe(Schema<KitchenMixer>& schema);

    bool IsMixingCocktail() const { return isMixingCocktail; }

    /// Opens the view, unless the tutorial or something on top of the kitchen has the player's attention.
    void FocusOnMixer();
    void SetMixerObjectsState(bool open);

    /// Sends a copy of the dragged food flying into the jug.
    void PutFoodInMixer(const Object& food);
    void StartMixing();

private:
    void OnColliderClicked() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override { ClosingMixerAndAddingCocktails(); }

    void ArrangeRoom(bool open);
    void AimCamera(bool open);
    Sequence DelayAddingCocktailToInventory(int cocktail);
    void EndMixing();
    void ClosingMixerAndAddingCocktails();

    Handle<Camera> kitchenCameraRef;
    Handle<Object> mixerCameraRef;
    Handle<PlateController> plateController;
    Handle<Object> platesMainHolder;
    std::vector<Handle<Object>> disabledObjectsForMixerZone;
    Handle<Animator> mixerAnimator;
    Handle<Collider> mixerBoxCollider;
    Handle<FoodRoute> mixerFoodHolder;
    /// Child i shows cocktail i.
    Handle<Object> cocktailsPrevHolder;
    /// Shown while there is enough in the jug to mix.
    Handle<Object> readyHint;

    bool isMixingCocktail = false;
    Handle<Object> activeCocktailObj;
    /// Made, but not yet in the inventory.
    std::vector<int> completedCocktailList;
    Viewpoint cameraStart;
};

}  // namespace house
