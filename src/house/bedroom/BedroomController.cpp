/*
 * Runs the bedroom's views: taps and channel events come in, and the camera, the pet, the HUD
 * buttons and the light effects are brought in line with the place entered or left. Requests for a
 * place meet in SetActiveCamera, which reads the flags in Constants and hands over to the bed,
 * wardrobe or podium. Those two last flip their flag at once and then glide under one shared
 * sequence name, while the bed and SetBedroomMain jump. Sleep is a separate state that can go on
 * in any view, so many steps ask for it. OnEnable subscribes and OnDisable must undo each
 * subscription.
 */
#include "house/bedroom/BedroomController.h"

#include <algorithm>
#include <array>

#include "customization/decor/RoomDecorChannels.h"
#include "customization/dressup/DressUpChannels.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "framework/input/RaycastFunctions.h"
#include "framework/scenes/ObjectAnimations.h"
#include "framework/ui/MainGameplayChannels.h"
#include "framework/ui/UIManager.h"
#include "house/pet/AnimationManager.h"
#include "house/pet/CharacterChannels.h"
#include "house/tutorial/MainTutorialChannels.h"
#include "progression/EnergyPotionChannels.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedPresentChannels.h"

namespace house {
namespace {

using customization::DressUpChannels;
using progression::EnergyPotionChannels;
using Place = FeatureReferenceId;

const ComponentRegistration<BedroomController> registration;

constexpr std::string_view wardrobeName = "Wardrobe";
// Camera journeys all start under this name, so stopping it ends whichever one is running.
constexpr std::string_view glideName = "MoveObjectToPosition";
constexpr std::string_view hintName = "IndicateClickableWardrobe";
constexpr float wardrobeGlideSeconds = 0.5f;
constexpr float podiumGlideSeconds = 0.2f;
constexpr int wardrobePointerId = 17;

/// What stands for a category in the open wardrobe.
struct ClothesShelf {
    std::string_view collider;
    CategoryType category;
    SoundList sound;
};

// Searched by collider name for taps and by category for buttons, so the order of rows has no
// effect. The names must equal those of the scene's objects, and a name or category without a row
// is ignored.
constexpr std::array<ClothesShelf, 7> shelves{{
    {"HairCollider", CategoryType::Wigs, SoundList::Switch_Wardrobe_2},
    {"HatsCollider", CategoryType::Head, SoundList::Switch_Wardrobe_2},
    {"SkinCollider", CategoryType::Skin, SoundList::Switch_Wardrobe_2},
    {"BraceletsCollider", CategoryType::Bracelet, SoundList::Switch_Wardrobe_3},
    {"GlassesCollider", CategoryType::Glasses, SoundList::Switch_Wardrobe_5},
    {"ShoesCollider", CategoryType::Shoes, SoundList::Switch_Wardrobe_4},
    {"CostumesCollider", CategoryType::Costume, SoundList::Switch_Wardrobe_1},
}};

void SetHudButtons(MainUIButton buttons) {
    MainGameplayChannels::setMainUIButtonStateEvent.Raise(buttons);
}

void MoveHandPointer(HandPointerLocation from, HandPointerLocation to) {
    MainTutorialChannels::setHandPointerEvent.Raise(false, from);
    MainTutorialChannels::setHandPointerEvent.Raise(true, to);
}

// The main view has its pose stored with the room, the other places with the feature, so
// `NoFeature` needs a lookup of its own.
Viewpoint PetPoseAt(Place place) {
    const CharacterSetup pose = place == Place::NoFeature
                                    ? Constants::CharacterRoomOrientation(ModelReferenceId::BedroomModel)
                                    : Constants::CharacterFeatureOrientation(place);
    return {pose.position, FromEuler(pose.rotation), pose.scale};
}

// Sleep does not count: a pet asleep while the camera is in the main view is at no place.
bool IsAtAPlace() {
    return Constants::inBed || Constants::inWardrobe || Constants::isDancing;
}

bool WardrobeTutorialIsDue() {
    // The wardrobe stays shut during a replay.
    return Constants::tutorial_secondTimeMainRoom && !Constants::InTutorial() &&
           !PlayerPrefs::HasKey(SavedKeys::wardrobeTutorial);
}

}  // namespace

void BedroomController::Describe(Schema<BedroomController>& schema) {
    schema.Required("mainCameraRef", &BedroomController::mainCameraRef);
    schema.Required("wardrobeCameraRef", &BedroomController::wardrobeCameraRef);
    schema.Required("bedCameraRef", &BedroomController::bedCameraRef);
    schema.Required("danceCameraRef", &BedroomController::danceCameraRef);
    schema.Required("wardrobeHandPointer", &BedroomController::wardrobeHandPointer);
    schema.Required("bedroomVFX", &BedroomController::bedroomVFX);
}

// Taken before OnEnable, which may put this same camera at the bed. Read any later, the bed's view
// could be stored as the one to return to.
void BedroomController::OnWake() {
    mainView = Viewpoint::Of(*mainCameraRef);
}

void BedroomController::OnEnable() {
    Subscribe();
    customization::RoomDecorChannels::ApplySavedDecor(RoomReferenceID::Bedroom);
    (Constants::inBed ? Viewpoint::Of(*bedCameraRef) : mainView).ApplyTo(*mainCameraRef);
    // Sleep is kept in Constants, outside this component, so the pet may still be asleep when the
    // room is enabled again.
    if (Constants::isSleeping) {
        PutSleeperToBed();
    } else {
        SetLights(true);
        SetSleepVFX(false);
    }

    if (!Constants::InTutorial()) {
        services::AdsManager::Instance()->LoadAd(services::GameAds::RewardedPotions());
        services::AdsManager::Instance()->LoadAd(services::GameAds::InterstitialSleep());
    } else if (Constants::currentRoom == ModelReferenceId::BedroomModel) {
        MoveHandPointer(HandPointerLocation::BedroomClick, HandPointerLocation::BedClick);
    }

    bedroomVFX.StopSmokeVFX();
    Start(IndicateClickableWardrobe(), hintName);
    Start(FinishEntering());
}

// The channels are static and outlive the room. Each handler added here needs its Remove in
// OnDisable, or it would stay registered after the room is disabled.
void BedroomController::Subscribe() {
    RaycastFunctions::RegisterRaycasting(this, &BedroomController::ClickedOn3DObject,
                                         mainCameraRef->Get<Camera>());
    resetBedroomEvent.Add(this, &BedroomController::ReturnToBedroomMain);
    setSleepingStateEvent.Add(this, &BedroomController::SetSleepingState);
    wakeUpEvent.Add(this, &BedroomController::WakeUp);
    closeWardrobeEvent.Add(this, &BedroomController::CloseWardrobe);
    activateClothesButtonEvent.Add(this, &BedroomController::ActivateClothesCategoryOnButton);
    setWardrobeClickableNotifEvent.Add(this, &BedroomController::PlayWardrobeAnimation);
    activateZZZEvent.Add(this, &BedroomController::ActivateSleepZZZ);
    deactivateZZZEvent.Add(this, &BedroomController::DeactivateSleepZZZ);
    setRoomDecorSmokeVFXEvent.Add(this, [this](int index, EditableAssetReferenceID asset) {
        bedroomVFX.SetRoomDecorSmokeVFX(index, asset);
    });
}

// Waits for the room's other components and the HUD to listen.
Sequence BedroomController::FinishEntering() {
    co_await NextFrame();
    // OnEnable has set the lights already; this repeats it for listeners that had not subscribed
    // by then.
    SetLights(!Constants::isSleeping);
    if (Constants::inBed) {
        // A mini-game was started from the bed view.
        ShowBedView();
    } else {
        ShowSurroundingsOf(Place::NoFeature);
    }
}

void BedroomController::OnUpdate() {
    // The back button is polled just while there is a place to leave.
    if (!IsAtAPlace()) return;
    UIManager::Instance()->CheckBackButtonPress(this, [this] {
        // The tutorial's pointers would be left pointing at nothing.
        if (!Constants::cameraIsMoving && !Constants::InTutorial()) ReturnToBedroomMain(false);
    });
}

void BedroomController::OnDisable() {
    RaycastFunctions::UnregisterRaycasting(this);
    resetBedroomEvent.Remove(this);
    setSleepingStateEvent.Remove(this);
    wakeUpEvent.Remove(this);
    closeWardrobeEvent.Remove(this);
    activateClothesButtonEvent.Remove(this);
    setWardrobeClickableNotifEvent.Remove(this);
    activateZZZEvent.Remove(this);
    deactivateZZZEvent.Remove(this);
    setRoomDecorSmokeVFXEvent.Remove(this);
    // `inBed` is left as it is, since OnEnable and FinishEntering use it to restore the bed view.
    // The other two flags are cleared, so the room reopens in bed or in the main view.
    Constants::isDancing = false;
    Constants::inWardrobe = false;
}

// Taps are told apart by the name of the object hit. They are dropped while the camera moves,
// because a second tap on the wardrobe or podium would reverse the journey.
void BedroomController::ClickedOn3DObject(RaycastData tap) {
    if (!tap.raycastHitName || Constants::cameraIsMoving || RaycastFunctions::IsPointerOnUI()) return;
    const std::string& name = tap.raycastHitName->name;

    if (name == wardrobeName) {
        if (!Constants::tutorial) FocusOnWardrobe();
    } else if (name == "Bed") {
        FocusOnBed();
    } else if (name == "MusicShelf") {
        if (!Constants::isSleeping && !Constants::tutorial) FocusOnDancePodium();
    } else if (name == "Lights") {
        // In the tutorial the lights can put the pet to sleep but not wake it: once it sleeps, the
        // tap is dropped.
        if (!Constants::isSleeping || !Constants::tutorial) setSleepingStateEvent.Raise();
    } else if (name == "EnergyPotionBedroom") {
        // In the tutorial the potion ignores taps until SetTutorialPotionClickPointer lifts the
        // block, when the pet has fallen asleep.
        if (!Constants::tutorial || !blockPotionClickDuringAnimation)
            EnergyPotionChannels::clickedOnPotionEvent.Raise();
    } else if (Constants::inWardrobe) {
        SetActiveClothesCategory(name);
    }
}

void BedroomController::FocusOnBed() {
    SetActiveCamera(Place::Bed);
}

void BedroomController::FocusOnWardrobe() {
    // Once this key is saved, ShowSurroundingsOf keeps the hand pointer hidden when the main view
    // returns.
    if (WardrobeTutorialIsDue()) PlayerPrefs::SetString(SavedKeys::wardrobeTutorial, "done");
    SetActiveCamera(Place::Wardrobe);
}

void BedroomController::FocusOnDancePodium() {
    SetActiveCamera(Place::Dance);
}

void BedroomController::SetActiveCamera(FeatureReferenceId feature) {
    if (feature == Place::NoFeature) {
        SetBedroomMain();
        AnimationManager::_instance->PlayInstantIdle();
        return;
    }

    // A pet that has just woken in the main view gets up at once.
    if (!IsAtAPlace() && IsCallPending(leaveBedCall)) SetBedroomMain();
    // Wardrobe and podium test just the other places' flags, so asking for one while there leaves
    // it: with `inWardrobe` set, Wardrobe closes it and Dance does nothing. The bed is entered
    // from the main view alone, and left through `NoFeature`.
    if (feature == Place::Wardrobe && !Constants::inBed && !Constants::isDancing) SetWardrobe();
    if (feature == Place::Bed && !IsAtAPlace()) SetBed();
    if (feature == Place::Dance && !Constants::inWardrobe && !Constants::inBed) SetDancePodium();
    // In bed the animation is SetBed's choice: an instant idle for a pet that is awake, none for a
    // sleeper.
    if (!Constants::inBed) AnimationManager::_instance->PlayIdle();
}

// Naming the current wardrobe or podium again is what leaves it. The bed goes through
// SetBedroomMain, so it is left with a jump even when `resetInstant` is false. In the main view,
// false does nothing.
void BedroomController::ReturnToBedroomMain(bool resetInstant) {
    if (resetInstant) {
        SetBedroomMain();
    } else if (Constants::inWardrobe) {
        SetActiveCamera(Place::Wardrobe);
    } else if (Constants::isDancing) {
        SetActiveCamera(Place::Dance);
    } else if (Constants::inBed) {
        SetActiveCamera(Place::NoFeature);
    }
}

void BedroomController::SetBedroomMain() {
    // A glide still running would go on moving the camera after it has been put at the main view.
    Stop(glideName);
    // A call left from WakeUp could otherwise fire up to three seconds later and pull the pet out
    // of a place entered since.
    CancelCalls(leaveBedCall);
    StopAllSounds();
    Constants::inBed = false;
    Constants::isDancing = false;
    mainView.ApplyTo(*mainCameraRef);

    // A sleeper is left in the dark, in its pose and pyjamas; just the camera goes away.
    if (!Constants::isSleeping) {
        SetLights(true);
        Constants::characterSetupEvent.Raise(ModelReferenceId::BedroomModel);
        DressUpChannels::equipPijamasEvent.Raise(false);
    }
    setBedroomLightObjEvent.Raise(false);
    SetHudButtons(MainUIButton::Settings);
    EnergyPotionChannels::setEnergyPotionsEvent.Raise(false);
    ShowSurroundingsOf(Place::NoFeature);
}

void BedroomController::SetBed() {
    Constants::inBed = true;
    ShowBedView();
    PlaySound(SoundList::Bed_Click);
    if (!Constants::isSleeping) AnimationManager::_instance->PlayInstantIdle();
    if (Constants::InTutorial())
        MoveHandPointer(HandPointerLocation::BedClick, HandPointerLocation::LightsClick);
}

// Shared by SetBed and FinishEntering, so it holds what must be restored on re-entry and leaves
// the click sound and tutorial pointers to SetBed.
void BedroomController::ShowBedView() {
    PoseInBed();
    Viewpoint::Of(*bedCameraRef).ApplyTo(*mainCameraRef);
    setBedroomLightObjEvent.Raise(true);
    SetHudButtons(MainUIButton::Close);
    EnergyPotionChannels::setEnergyPotionsEvent.Raise(true);
    DressUpChannels::equipPijamasEvent.Raise(true);
    ShowSurroundingsOf(Place::Bed);
}

void BedroomController::SetDancePodium() {
    // Flipped first: the lines below read the new value, true when stepping up and false when
    // leaving.
    Constants::isDancing = !Constants::isDancing;
    SetHudButtons(Constants::isDancing ? MainUIButton::Close : MainUIButton::Settings);
    PlaySound(Constants::isDancing ? SoundList::Enter_Vinyl : SoundList::Exit_Vinyl);
    if (Constants::isDancing) {
        ShowSurroundingsOf(Place::Dance);
        MoveCamera(GlideTo(Place::Dance, Viewpoint::Of(*danceCameraRef), podiumGlideSeconds));
    } else {
        MoveCamera(LeavePodium());
    }
}

// The main view's gift box and lights wait for the glide to end. If the glide is stopped, the last
// line does not run, and whoever stopped it sets the surroundings.
Sequence BedroomController::LeavePodium() {
    co_await GlideTo(Place::NoFeature, mainView, podiumGlideSeconds);
    ShowSurroundingsOf(Place::NoFeature);
}

void BedroomController::ShowSurroundingsOf(FeatureReferenceId place) {
    const bool inMainView = place == Place::NoFeature;
    services::RewardedPresentChannels::setRewardedPresentEvent.Raise(inMainView);
    // Expects the plain `Bed`, not a pose such as `BedRoyal`, which matches none of the four
    // effects and would turn them all off. The bed's decor index picks the theme for every view.
    bedroomVFX.SetLightVFX(place, Constants::currentBedroomBedDecorIndex);

    const bool pointing =
        inMainView && WardrobeTutorialIsDue() && PlayerPrefs::HasKey(SavedKeys::bedroomButtonTutorial);
    wardrobeHandPointer->Owner().SetActive(pointing);
    if (pointing) wardrobeHandPointer->SetInt("PointerID", wardrobePointerId);
}

// The old journey ends first, so that two never steer the camera at once.
void BedroomController::MoveCamera(Sequence journey) {
    Stop(glideName);
    Start(std::move(journey), glideName);
}

Sequence BedroomController::GlideTo(FeatureReferenceId place, Viewpoint view, float seconds) {
    // For a sleeper the handle stays null and the camera travels alone. EnterWardrobe and
    // LeaveWardrobe therefore place a sleeping pet themselves.
    const Handle<Object> pet = Constants::isSleeping ? nullptr : FindWithTag("Player");
    return CameraGlide({{mainCameraRef, view}, {pet, PetPoseAt(place)}}, seconds);
}

void BedroomController::SetWardrobe() {
    Constants::inWardrobe = !Constants::inWardrobe;
    // Looked up at each opening, since a change of decor may have replaced the object. The handle
    // is kept for closing, and both sequences rely on it being found.
    if (Constants::inWardrobe) wardrobe = Find(wardrobeName);
    PlayWardrobeAnimation(Constants::inWardrobe);
    // No screen is shown during the journey; each of the two sequences activates its own at the
    // end.
    UIManager::Instance()->DeactivateAllUI();
    PlaySound(Constants::inWardrobe ? SoundList::WardrobeOpen : SoundList::Wardrobe_Close);
    MoveCamera(Constants::inWardrobe ? EnterWardrobe() : LeaveWardrobe());
}

void BedroomController::CloseWardrobe() {
    // Without this test the call would toggle, and open a wardrobe that is shut.
    if (Constants::inWardrobe) SetActiveCamera(Place::Wardrobe);
}

Sequence BedroomController::EnterWardrobe() {
    ShowSurroundingsOf(Place::Wardrobe);
    co_await GlideTo(Place::Wardrobe, Viewpoint::Of(*wardrobeCameraRef), wardrobeGlideSeconds);

    // A sleeper is got out of bed for dressing. That previews every category, so the screen comes after it.
    SetLights(true);
    SetSleepVFX(false);
    // The glide has brought a pet that is awake here already, but a sleeper is moved by this call.
    // `isSleeping` stays true, which lets LeaveWardrobe put it back to bed.
    Constants::characterFeatureSetupEvent.Raise(Place::Wardrobe);
    DressUpChannels::equipPijamasEvent.Raise(false);
    if (Constants::isSleeping) AnimationManager::_instance->PlayInstantIdle();

    currentCategoryType = CategoryType::Wigs;
    UIManager::Instance()->ActivateUI(UserInterfaceReferenceId::DressUpUI);
    // While this collider is on, a tap that hits it counts as one on the wardrobe and closes it,
    // instead of choosing a shelf.
    wardrobe->Get<Collider>()->SetEnabled(false);
    setSelectedCategoryEffectEvent.Raise(currentCategoryType);
}

Sequence BedroomController::LeaveWardrobe() {
    wardrobe->Get<Collider>()->SetEnabled(true);
    setSelectedCategoryEffectEvent.Raise(CategoryType::Null);
    // Done before the glide, which does not carry a sleeper.
    if (Constants::isSleeping) PutSleeperToBed();
    co_await GlideTo(Place::NoFeature, mainView, wardrobeGlideSeconds);

    UIManager::Instance()->ActivateUI(UserInterfaceReferenceId::MainGameplayUI);
    ShowSurroundingsOf(Place::NoFeature);
}

void BedroomController::PlayWardrobeAnimation(bool state) {
    // The hint is started in OnEnable alone, so the first opening ends it until the room is
    // enabled again.
    Stop(hintName);
    // Null until the wardrobe is first opened, though the channel can call this earlier.
    if (!wardrobe) return;
    ObjectAnimations::PlayWardrobeAnimation(*wardrobe->GetInParents<Animator>(),
                                            Constants::currentBedroomWardrobeDecorIndex, state);
}

// A cycle lasts six seconds, with the hint raised at 5, 11, 17 and so on. At a place the raise is
// skipped but the count goes on.
Sequence BedroomController::IndicateClickableWardrobe() {
    while (true) {
        co_await Seconds(5);
        if (!IsAtAPlace()) clickableItemIndecatorEvent.Raise();
        co_await Seconds(1);
    }
}

// Turns the category into its collider's name, so that buttons and taps share one path.
void BedroomController::ActivateClothesCategoryOnButton(CategoryType categoryType) {
    const auto shelf = std::ranges::find(shelves, categoryType, &ClothesShelf::category);
    if (shelf != shelves.end()) SetActiveClothesCategory(shelf->collider);
}

void BedroomController::SetActiveClothesCategory(std::string_view categoryName) {
    const auto shelf = std::ranges::find(shelves, categoryName, &ClothesShelf::collider);
    if (shelf == shelves.end()) return;

    staticCategoryType = shelf->category;
    PlaySound(shelf->sound);
    // `std::exchange` stores the new category and returns the old. With Wigs current, tapping the
    // shoes stores Shoes, sees Wigs and opens the category; a second tap sees Shoes and steps to
    // the next item.
    if (std::exchange(currentCategoryType, shelf->category) == shelf->category) {
        DressUpChannels::viewNextItemEvent.Raise(shelf->category);
        return;
    }
    DressUpChannels::getActiveDataEvent.Raise();
    DressUpChannels::setPrevAndNextIndexEvent.Raise(shelf->category);
    setSelectedCategoryEffectEvent.Raise(shelf->category);
}

}  // namespace house
