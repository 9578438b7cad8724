#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "framework/scenes/CameraGlide.h"
#include "house/bedroom/BedroomChannels.h"
#include "house/bedroom/BedroomVFX.h"

namespace engine {
class Animator;
}

namespace framework {
struct RaycastData;
}

namespace house {

/// The bedroom and its three places, of which the pet is at one at most: the bed, the wardrobe and the dance
/// podium. BedroomSleep.cpp holds falling asleep and waking, with which the tutorial ends.
class BedroomController : public Component, public BedroomChannels {
public:
    static void Describe(Schema<BedroomController>& schema);

    void FocusOnBed();
    void FocusOnWardrobe();
    void FocusOnDancePodium();

private:
    /// The delayed call that leaves the bed after waking.
    static constexpr std::string_view leaveBedCall = "SetBedroomMain";

    static void SetLights(bool state);
    static void PoseInBed();

    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Subscribe();
    Sequence FinishEntering();

    void ClickedOn3DObject(RaycastData tap);
    /// Enters the place, or leaves it if the pet is there. `NoFeature` leaves the bed.
    void SetActiveCamera(FeatureReferenceId feature);
    void ReturnToBedroomMain(bool resetInstant);
    void SetBedroomMain();
    void SetBed();
    void ShowBedView();
    void SetDancePodium();
    /// What goes with being at `place`, or in the main view: the gift box, the pointer and the light effects.
    void ShowSurroundingsOf(FeatureReferenceId place);
    void MoveCamera(Sequence journey);
    /// Takes the camera and, unless it sleeps, the pet.
    Sequence GlideTo(FeatureReferenceId place, Viewpoint view, float seconds);
    Sequence LeavePodium();

    void SetWardrobe();
    void CloseWardrobe();
    Sequence EnterWardrobe();
    Sequence LeaveWardrobe();
    void PlayWardrobeAnimation(bool state);
    Sequence IndicateClickableWardrobe();
    void ActivateClothesCategoryOnButton(CategoryType categoryType);
    void SetActiveClothesCategory(std::string_view categoryName);

    void SetSleepingState();
    void SetToSleep();
    void FinishFallingAsleep();
    void WakeUp();
    /// Shows the sleeping pet in its bed, in the dark.
    void PutSleeperToBed();
    void SetSleepVFX(bool state);
    void ActivateSleepZZZ();
    void DeactivateSleepZZZ() { SetSleepVFX(false); }
    void SetTutorialPotionClickPointer();
    void LevelUpTutorial();
    void MoveToLivingroomAfterWakeingUp();

    Handle<Object> mainCameraRef;
    Handle<Object> wardrobeCameraRef;
    Handle<Object> bedCameraRef;
    Handle<Object> danceCameraRef;
    Handle<Animator> wardrobeHandPointer;
    BedroomVFX bedroomVFX;

    Viewpoint mainView;
    /// The one that was last opened. It belongs to a decor part.
    Handle<Object> wardrobe;
    CategoryType currentCategoryType = CategoryType::Wigs;
    bool blockPotionClickDuringAnimation = true;
    bool blockWakingUp = false;
    bool wokeInTutorial = false;
};

}  // namespace house
