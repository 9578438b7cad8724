/*
 * Routes taps in the bathroom to the toilet, the bathtub, the sink, the soap shop or a small
 * effect, and brings the pet back afterwards. Shared flags in Constants say where the pet is: a
 * visit starts only when none of them is set, and ReturnToBathroomMain clears those that a visit
 * has set. Toilet and bathtub borrow the room's one camera through ShowPlace, and the return
 * restores the view that OnWake stored. The toilet visit runs on timers and ends by itself, while
 * the bath lasts until the return is asked for.
 */
#include "house/bathroom/BathroomController.h"

#include "customization/decor/RoomDecorChannels.h"
#include "customization/dressup/DressUpChannels.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/core/NameContains.h"
#include "framework/input/RaycastFunctions.h"
#include "framework/scenes/ObjectAnimations.h"
#include "framework/ui/MainGameplayChannels.h"
#include "framework/ui/UIManager.h"
#include "house/bathroom/BathtubWashing.h"
#include "house/bathroom/SoapShop.h"
#include "house/pet/AnimationManager.h"
#include "house/pet/CharacterChannels.h"
#include "house/tutorial/MainTutorialChannels.h"
#include "progression/EnergyManager.h"
#include "services/ads/RewardedPresentController.h"

namespace house {
namespace {

using customization::DressUpChannels;
using progression::EnergyManager;

const ComponentRegistration<BathroomController> registration;

constexpr std::string_view toiletDoorName = "BathroomDoor";
constexpr std::string_view sinkName = "Sink";
constexpr std::string_view bathtubName = "Bathtub";
constexpr std::string_view hangingPlantName = "Viseca_Biljka";
constexpr std::string_view tubeSinkName = "TubSink";
constexpr std::string_view soapButtonName = "ShampooButton";

// The door's animation keeps to these times.
constexpr float secondsUntilDoorShuts = 1.5f;
// Counted from the shut door, so the hygiene arrives 1.5 + 4.5 = 6 seconds after the tap.
constexpr float secondsBehindDoor = 4.5f;
constexpr int toiletHygiene = 50;

void SetPointer(bool shown, HandPointerLocation location) {
    MainTutorialChannels::setHandPointerEvent.Raise(shown, location);
}

// Gates toilet, bathtub and sink alike, so that no two visits overlap. The plant and the soap
// buttons do not ask for it.
bool PetIsFree() {
    return !Constants::isSleeping && !Constants::onToilet && !Constants::inShower && !Constants::isUsingSink;
}

void TakeClothesOff() {
    DressUpChannels::disableDressUpElementsEvent.Raise();
    DressUpChannels::getActiveDataEvent.Raise();
}

// The tapped object must have a particle system among its children.
void ToggleWater(const Object& tap) {
    ParticleSystem& water = *tap.GetInChildren<ParticleSystem>();
    if (water.IsPlaying()) {
        water.Stop();
    } else {
        water.Play();
    }
}

// Also pays out the visit's hygiene. It is scheduled without a name, so LeaveToilet, which cancels
// by name, does not stop it.
void PlayToiletDoorOpenSound() {
    PlaySound(SoundList::Toilet_Door_Open);
    EnergyManager::Instance()->IncreaseEnergy(progression::RoomProgressId::Bathroom, toiletHygiene);
}

}  // namespace

void BathroomController::Describe(Schema<BathroomController>& schema) {
    schema.Required("mainCameraRef", &BathroomController::mainCameraRef);
    schema.Required("toiletCameraRef", &BathroomController::toiletCameraRef);
    schema.Required("bathtubCameraRef", &BathroomController::bathtubCameraRef);
    schema.Required("washing", &BathroomController::washing);
    schema.Required("soapShop", &BathroomController::soapShop);
    schema.Required("hangingPlantObj", &BathroomController::hangingPlantObj);
    schema.Required("plantVFX", &BathroomController::plantVFX);
    schema.Required("sunHaloObj", &BathroomController::sunHaloObj);
}

// ShowPlace overwrites the camera's pose and angle of view, so the room's own values are stored
// before a visit can start.
void BathroomController::OnWake() {
    mainView = Viewpoint::Of(mainCameraRef->Owner());
    mainFieldOfView = mainCameraRef->fieldOfView;
}

void BathroomController::OnEnable() {
    RaycastFunctions::RegisterUncoveredTaps(this, &BathroomController::ClickedOn3DObject, mainCameraRef);
    customization::RoomDecorChannels::ApplySavedDecor(RoomReferenceID::Bathroom);
    resetBathroomEvent.Add(this, &BathroomController::ReturnToBathroomMain);

    EnergyManager::Instance()->SetAmbientLight(!Constants::isSleeping);
    if (Constants::isSleeping) {
        CharacterChannels::characterStateEvent.Raise(false);
    } else {
        DressUpChannels::equipeBathrobeEvent.Raise(true);
    }

    if (Constants::InTutorial()) {
        SetPointer(false, HandPointerLocation::BathroomClick);
        SetPointer(true, HandPointerLocation::ToiletClick);
    }
    toiletFinished = showerFinished = false;
    SetRewardedPresentState(true);
}

void BathroomController::OnDisable() {
    RaycastFunctions::UnregisterRaycasting(this);
    resetBathroomEvent.Clear();
    DressUpChannels::equipeBathrobeEvent.Raise(false);
}

// From here the back button leaves only the toilet and the bath; isUsingSink is not looked at.
void BathroomController::OnUpdate() {
    if (Constants::onToilet || Constants::inShower)
        UIManager::Instance()->CheckBackButtonPress(this, &BathroomController::ReturnToBathroomMain);
}

void BathroomController::ClickedOn3DObject(Object& tapped) {
    if (tapped.name == hangingPlantName) {
        ObjectAnimations::PlayFlowerPotAnimation(*tapped.Get<Animator>(), plantVFX);
        PlaySound(SoundList::Plant_Tap);
    } else if (tapped.name == toiletDoorName) {
        VisitToilet(tapped);
    } else if (tapped.name == sinkName) {
        OpenSink();
    } else if (tapped.name == bathtubName) {
        EnterBathtub();
    } else if (NameContains(tapped, soapButtonName)) {
        Log::Info("BUY SOAP");
        soapShop->BuySoap(tapped);
    } else if (tapped.name == tubeSinkName && Constants::inShower) {
        ToggleWater(tapped);
    }
}

// Unlike the toilet and the bathtub, the sink loads a room of its own and leaves this camera where
// it is. ReturnToBathroomMain clears isUsingSink, which until then keeps PetIsFree false.
void BathroomController::OpenSink() {
    if (Constants::tutorial || !PetIsFree()) return;
    UIManager::Instance()->LoadRoom(ModelReferenceId::Sink, UserInterfaceReferenceId::MainGameplayUI);
    MainGameplayChannels::setMainUIButtonStateEvent.Raise(MainUIButton::Close);
    Constants::isUsingSink = true;
    TakeClothesOff();
    AnimationManager::_instance->PlayIdle();
    CharacterChannels::setCharacterShadowEvent.Raise(false);
    SetRewardedPresentState(false);
}

// Two timelines start here: a named call that seats the pet after 1.5 seconds, and a sequence that
// follows the door's animation and ends the visit. The tutorial refuses a second visit, since
// toiletFinished is set on entry and not on completion.
void BathroomController::VisitToilet(Object& door) {
    if (!PetIsFree() || (Constants::tutorial && toiletFinished)) return;
    bathroomDoorAnimator = door.Get<Animator>();
    ObjectAnimations::PlayUsingBathroomAnimation(*bathroomDoorAnimator, true);
    Constants::onToilet = true;
    ShowPlace(FeatureReferenceId::Toilet, *toiletCameraRef);
    CallAfter(secondsUntilDoorShuts, [this] { PlayUsingToiletAnimation(); }, "PlayUsingToiletAnimation");
    Start(WaitForToiletAnimation());
    PlaySound(SoundList::Toilet_Seat_Enter);

    if (Constants::tutorial) {
        toiletFinished = true;
        SetPointer(false, HandPointerLocation::ToiletClick);
    }
}

void BathroomController::PlayUsingToiletAnimation() {
    AnimationManager::_instance->PlayInteractiveAnimation(
        AnimationsList::Character_SittingOnToiletDoorClosed);
    PlaySound(SoundList::Toilet_Door_Close);
    PlaySound(SoundList::Restroom_And_Flush);
    // Once the door has shut, the visit counts even if it is cut short.
    CallAfter(secondsBehindDoor, PlayToiletDoorOpenSound);
}

Sequence BathroomController::WaitForToiletAnimation() {
    // The animator may not enter the state at once, and a length read before that would be another
    // state's.
    co_await bathroomDoorAnimator->UntilInState("Bathroom_Door_Animation");
    co_await Seconds(bathroomDoorAnimator->StateLength());
    // Nothing may follow this: the return leads to LeaveToilet, which stops all sequences, this
    // one included.
    ReturnToBathroomMain();
}

// Serves a visit that ran its course as well as one broken off. When the pet leaves within the
// first 1.5 seconds, the cancelled call never schedules the hygiene, so the visit earns nothing.
// Stopping the sequence keeps it from calling ReturnToBathroomMain a second time.
void BathroomController::LeaveToilet() {
    Constants::onToilet = false;
    ObjectAnimations::PlayUsingBathroomAnimation(*bathroomDoorAnimator, false);
    CancelCalls("PlayUsingToiletAnimation");
    StopAllSequences();
}

// In the tutorial the bath opens once, after the toilet: it is refused while toiletFinished is
// false, goes ahead when only that flag is true, and is refused again when showerFinished is true
// as well.
void BathroomController::EnterBathtub() {
    if (!PetIsFree() || (Constants::tutorial && (!toiletFinished || showerFinished))) return;
    Constants::inShower = true;
    ShowPlace(FeatureReferenceId::Bathtub, *bathtubCameraRef);
    MainGameplayChannels::setFeatureUIEvent.Raise(FeatureReferenceId::Bathtub);
    AnimationManager::_instance->characterAnimator->SetLayerWeight(1, 0);
    DressUpChannels::equipeBathrobeEvent.Raise(false);
    TakeClothesOff();
    PlaySound(SoundList::Bath_Enter);

    if (Constants::tutorial) {
        showerFinished = true;
        SetPointer(false, HandPointerLocation::BathtubClick);
    }
    SetShowerObjectsState(true);
    washing->Begin();
}

void BathroomController::SetShowerObjectsState(bool shown) const {
    sunHaloObj->SetActive(shown);
    hangingPlantObj->SetActive(!shown);
}

void BathroomController::LeaveBathtub() {
    Constants::inShower = false;
    washing->End();
    SetShowerObjectsState(false);
    DressUpChannels::getActiveDataEvent.Raise();
}

// Copies the view of a reference camera into the room's camera. Taps were registered with that
// same camera, so they are picked from the new view too.
void BathroomController::ShowPlace(FeatureReferenceId place, const Camera& view) {
    // In the tutorial the close button is held back until RewardWash shows it.
    if (!Constants::tutorial) MainGameplayChannels::setMainUIButtonStateEvent.Raise(MainUIButton::Close);
    Constants::characterFeatureSetupEvent.Raise(place);
    Viewpoint::Of(view.Owner()).ApplyTo(mainCameraRef->Owner());
    mainCameraRef->fieldOfView = view.fieldOfView;
    AnimationManager::_instance->PlayIdle();
    CharacterChannels::setCharacterShadowEvent.Raise(false);
    SetRewardedPresentState(false);
}

// The common way back, reached from the back button, resetBathroomEvent and the end of the toilet
// animation. The flags tell which place to leave, so with none set it merely restores the room's
// main state.
void BathroomController::ReturnToBathroomMain() {
    StopAllSounds();
    StopSound(SoundList::Shine_After_Shower);

    if (Constants::onToilet) LeaveToilet();
    if (Constants::inShower) LeaveBathtub();
    Constants::isUsingSink = false;
    if (!Constants::isSleeping) DressUpChannels::equipeBathrobeEvent.Raise(true);

    if (Constants::tutorial) {
        ContinueTutorial();
    } else {
        MainGameplayChannels::setMainUIButtonStateEvent.Raise(MainUIButton::Settings);
    }
    MainGameplayChannels::setFeatureUIEvent.Raise(FeatureReferenceId::NoFeature);

    Constants::characterSetupEvent.Raise(ModelReferenceId::BathroomModel);
    mainView.ApplyTo(mainCameraRef->Owner());
    mainCameraRef->fieldOfView = mainFieldOfView;
    AnimationManager::_instance->PlayInstantIdle();
    CharacterChannels::setCharacterShadowEvent.Raise(true);
    SetRewardedPresentState(true);
}

// Back from the toilet, only toiletFinished is set and the pointer goes to the bathtub. Back from
// the bath both are set, and of the four needs only sleepiness is left on, so that the bedroom
// comes next.
void BathroomController::ContinueTutorial() const {
    if (!toiletFinished) return;
    if (!showerFinished) return SetPointer(true, HandPointerLocation::BathtubClick);

    Constants::isBored = Constants::isDirty = Constants::isHungry = false;
    Constants::isSleepy = true;
    MainTutorialChannels::setCloseButtonStateEvent.Raise(false);
    MainTutorialChannels::activateMainTutorialUIWithExceptionEvent.Raise(ModelReferenceId::BathroomModel,
                                                                         ModelReferenceId::BedroomModel);
    SetPointer(false, HandPointerLocation::CloseBathtubClick);
    SetPointer(true, HandPointerLocation::BedroomClick);
}

void BathroomController::SetRewardedPresentState(bool shown) const {
    if (const auto present = Owner().Get<services::RewardedPresentController>()) {
        present->SetRewardedPresent(shown);
    } else {
        Log::Error("Bathroom - Rewarded present ref is missing!");
    }
}

}  // namespace house
