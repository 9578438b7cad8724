/*
 * Opens and closes the blender's close-up view and turns the foods dropped into it into a
 * cocktail. Both directions go through SetMixerObjectsState, which sets the shared isUsingMixer
 * flag, rearranges the room, moves the camera and changes the HUD button. StartMixing draws the
 * cocktail at once and notes it in completedCocktailList, while the sequence it starts just puts
 * on the show. The inventory receives the noted cocktails when the view closes or the app pauses
 * or quits.
 */
#include "house/kitchen/KitchenMixer.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/core/Constants.h"
#include "framework/input/RaycastFunctions.h"
#include "framework/ui/MainGameplayChannels.h"
#include "house/kitchen/BezierFollow.h"
#include "house/kitchen/FoodCopy.h"
#include "house/kitchen/FoodRoute.h"
#include "house/kitchen/KitchenChannels.h"
#include "house/kitchen/PlateController.h"
#include "house/pet/CharacterChannels.h"

namespace house {
namespace {

using progression::FoodCategory;
using progression::FoodData;

const ComponentRegistration<KitchenMixer> registration;

constexpr float kitchenFocalLength = 35;
constexpr float mixerFocalLength = 27.86423f;

constexpr int fewestIngredients = 2;
constexpr float mixSeconds = 3;
constexpr float showSeconds = 1;

}  // namespace

void KitchenMixer::Describe(Schema<KitchenMixer>& schema) {
    schema.Required("kitchenCameraRef", &KitchenMixer::kitchenCameraRef);
    schema.Required("mixerCameraRef", &KitchenMixer::mixerCameraRef);
    schema.Required("plateController", &KitchenMixer::plateController);
    schema.Required("platesMainHolder", &KitchenMixer::platesMainHolder);
    schema.Field("disabledObjectsForMixerZone", &KitchenMixer::disabledObjectsForMixerZone);
    schema.Required("mixerAnimator", &KitchenMixer::mixerAnimator);
    schema.Required("mixerBoxCollider", &KitchenMixer::mixerBoxCollider);
    schema.Required("mixerFoodHolder", &KitchenMixer::mixerFoodHolder);
    schema.Required("cocktailsPrevHolder", &KitchenMixer::cocktailsPrevHolder);
    schema.Required("readyHint", &KitchenMixer::readyHint);
    schema.Operation("FocusOnMixer", &KitchenMixer::FocusOnMixer);
}

void KitchenMixer::OnColliderClicked() {
    if (!RaycastFunctions::IsPointerOnUI()) FocusOnMixer();
}

void KitchenMixer::OnUpdate() {
    readyHint->SetActive(Constants::isUsingMixer && mixerFoodHolder->StoredFoods() >= fewestIngredients);
    // These keys run the animations alone: no food is used and no cocktail is made.
    if (Input::KeyWentUp(Key::O)) mixerAnimator->SetTrigger("BlenderOpen");
    if (Input::KeyWentUp(Key::P)) mixerAnimator->SetTrigger("BlenderMix");
}

// The app may be ended while it is paused, so finished cocktails are saved now. The view stays
// open and mixing can go on.
void KitchenMixer::OnPause(bool paused) {
    if (paused) ClosingMixerAndAddingCocktails();
}

void KitchenMixer::FocusOnMixer() {
    // Opening twice would record the close-up as the viewpoint to return to.
    if (Constants::InTutorial() || Constants::isUsingMixer) return;
    if (Constants::dialogActive || Constants::blockClickOn3DObjects || !platesMainHolder->IsActive()) return;
    SetMixerObjectsState(true);
}

void KitchenMixer::SetMixerObjectsState(bool open) {
    Constants::isUsingMixer = open;
    if (!open) {
        // The order matters: the show ends, the cocktails are added and saved, and then the
        // storage is loaded again and the plates refilled. Loading before saving would leave the
        // new cocktails off the plates.
        EndMixing();
        ClosingMixerAndAddingCocktails();
        FoodData::LoadFoodStorage();
        plateController->InitializeItems();
    }
    ArrangeRoom(open);
    AimCamera(open);
    // A sleeper stays hidden; raising it anyway puts its snores away while the blender is in view.
    CharacterChannels::characterStateEvent.Raise(!open && !Constants::isSleeping);
    MainGameplayChannels::setMainUIButtonStateEvent.Raise(open ? MainUIButton::Close
                                                               : MainUIButton::Settings);
}

// Each setting is derived from the one flag, so closing undoes what opening did. Empty entries in
// the list are skipped.
void KitchenMixer::ArrangeRoom(bool open) {
    for (const Handle<Object>& inTheWay : disabledObjectsForMixerZone) {
        if (inTheWay) inTheWay->SetActive(!open);
    }
    KitchenChannels::setDecorComponentState.Raise(!open);
    KitchenChannels::setKitchenTableMixerStateEvent.Raise(open);
    mixerBoxCollider->SetEnabled(!open);
    platesMainHolder->SetLocalPosition(open ? Constants::platesPositionMixer : Constants::platesPositionMain);
    platesMainHolder->SetLocalEulerAngles(open ? Constants::platesRotationMixer
                                               : Constants::platesRotationMain);
}

void KitchenMixer::AimCamera(bool open) {
    Object& camera = kitchenCameraRef->Owner();
    // Must be read before the camera moves, as closing puts the camera back here. A close
    // therefore has to follow an open.
    if (open) cameraStart = Viewpoint::Of(camera);
    (open ? Viewpoint::Of(*mixerCameraRef) : cameraStart).ApplyTo(camera);
    kitchenCameraRef->SetFocalLength(open ? mixerFocalLength : kitchenFocalLength);
}

// The dragged food is left untouched; the caller returns it to its plate and takes it off the
// inventory.
void KitchenMixer::PutFoodInMixer(const Object& food) {
    CopyFood(food, &mixerFoodHolder->Owner()).Add<BezierFollow>().Follow(mixerFoodHolder);
    mixerAnimator->SetTrigger("BlenderOpen");
}

// Does nothing with fewer than two foods. A tap during mixing is already turned away by
// KitchenController.
void KitchenMixer::StartMixing() {
    if (mixerFoodHolder->StoredFoods() < fewestIngredients) return;
    mixerFoodHolder->ClearFoodStorageOnClose();
    mixerAnimator->SetTrigger("BlenderMix");
    isMixingCocktail = Constants::blockClickOnUI = true;

    // The ingredients are gone, so the cocktail is owed even if the show is cut short.
    completedCocktailList.push_back(Random::Range(0, cocktailsPrevHolder->ChildCount()));
    // The number is both the child to show and the item number that is added to the inventory.
    Start(DelayAddingCocktailToInventory(completedCocktailList.back()));
}

// Shows the cocktail after 3 seconds and hides it 1 second later. Despite the name, it adds
// nothing to the inventory.
Sequence KitchenMixer::DelayAddingCocktailToInventory(int cocktail) {
    co_await Seconds(mixSeconds);
    Log::Info("GIVE RANDOM COCTAIL");
    activeCocktailObj = &cocktailsPrevHolder->Child(cocktail);
    activeCocktailObj->SetActive(true);
    co_await Seconds(showSeconds);
    EndMixing();
}

// Ends the show, whether it has run its course or the view closes early. Without the check,
// closing an idle blender would also lift a block on the UI that something else had set.
void KitchenMixer::EndMixing() {
    if (!isMixingCocktail) return;
    StopAllSequences();
    // There is nothing to hide if the first show is cut off before its cocktail appears.
    if (activeCocktailObj) activeCocktailObj->SetActive(false);
    isMixingCocktail = Constants::blockClickOnUI = false;
}

// Adds one for each entry, so a list of 2, 2 gives two of cocktail 2. Clearing the list keeps a
// pause followed by a close from adding them twice.
void KitchenMixer::ClosingMixerAndAddingCocktails() {
    for (const int cocktail : completedCocktailList) FoodData::Add(FoodCategory::Cocktails, cocktail, 1);
    completedCocktailList.clear();
    FoodData::SaveFoodStorage();
}

}  // namespace house
