/*
 * Turns presses, swipes and channel events into what the pet does, and pays for them in energy.
 * OnEnable publishes the pet's parts as shared handles and joins the channels, which OnDisable
 * leaves again. One press feeds both the tap and the petting handlers: a quick release is a tap,
 * while a finger that keeps moving on the pet is petting, checked on a repeating call. Animations
 * go through AnimationManager and rewards through EnergyManager. Dirt on the teeth works apart
 * from this, and needs ActivateDirtyTeethHolder before it can be shown or brushed off.
 */
#include "house/pet/CharacterController.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Chance.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/input/RaycastFunctions.h"
#include "house/bathroom/BathroomChannels.h"
#include "house/bathroom/SinkUIChannels.h"
#include "house/pet/AnimationManager.h"
#include "house/tutorial/MainTutorialChannels.h"
#include "progression/EnergyManager.h"
#include "services/analytics/AnalyticsChannels.h"

namespace house {
namespace {

using progression::EnergyManager;
using progression::RoomProgressId;

const ComponentRegistration<CharacterController> registration;

constexpr std::string_view colliderName = "pibbo";
constexpr std::string_view tapTimerName = "TapTimer";
constexpr std::string_view pettingCheckName = "CheckPetting";
constexpr std::string_view pettingRewardName = "AddEnergyWhilePetting";

constexpr float longestTapSeconds = 0.2f;
// Longer than longestTapSeconds, so the tap window has closed by the first check.
constexpr float firstPettingCheckSeconds = 0.3f;
/// From one check to the next the finger must move further than this.
constexpr float shortestStrokePixels = 30;

constexpr int funForTap = 1;
constexpr int funForPettingSecond = 5;
constexpr int hygieneForCleanTeeth = 20;

/// Whether a reaction to a tap is playing.
bool IsTapped() {
    constexpr std::array<std::string_view, 5> reactions = {
        "118_Character_TAP_Scratch", "119_Character_TAP_LegTap", "120_Character_TAP_Stare",
        "121_Character_TAP_HeadMove", "122_Character_TAP_Dislike"};
    // The animator's state is asked rather than currentAnimation, so these names must match its
    // states exactly.
    return std::ranges::count(reactions, AnimationManager::_instance->characterAnimator->StateName()) > 0;
}

bool PettingIsAllowed() {
    return Constants::allowPettingTutorial && !Constants::worldFinishedCollectCandy;
}

// Without a raycast camera nothing counts as the pet.
bool IsOnPet(Vec2 position) {
    const Handle<Camera>& camera = RaycastFunctions::raycastCamera;
    const Handle<Object> hit = camera ? RaycastFunctions::RaycastFunction3D(position, *camera) : nullptr;
    return hit && hit->name == colliderName;
}

void DunkInBathtub(SwipeData swipe) {
    if (!Constants::inShower || swipe.direction != SwipeDirection::Up || BathroomChannels::spongeActive)
        return;

    constexpr std::array dunks = {AnimationsList::PickedAndDropedInWater,
                                  AnimationsList::PickedAndDropedInWater2,
                                  AnimationsList::PickedAndDropedInWater3};
    // A stroke is reported again on each frame that it moves on; it dunks the pet once.
    AnimationManager& animations = *AnimationManager::_instance;
    // An idle that follows the dunk replaces currentAnimation, and the next upward stroke then
    // works again.
    if (std::ranges::find(dunks, animations.currentAnimation) != dunks.end()) return;
    animations.PlayInteractiveAnimation(AnyOf(dunks));
    PlaySound(SoundList::CharacterAnimation_SwipeCharacterBathtub);
}

}  // namespace

void CharacterController::Describe(Schema<CharacterController>& schema) {
    schema.Required("character", &CharacterController::character);
    schema.Required("foamHolder", &CharacterController::foamHolder);
    schema.Required("characterMouth", &CharacterController::characterMouth);
    schema.Field("dirtyCharacterVFX", &CharacterController::dirtyCharacterVFX);
    schema.Field("sleepRoomVFX", &CharacterController::sleepRoomVFX);
}

void CharacterController::OnEnable() {
    _character = character;
    foamHolderStatic = foamHolder;
    characterMouthStatic = characterMouth;
    // A world's offer dialog sets this on the way out; the pet of the next scene starts free of it.
    Constants::worldFinishedCollectCandy = false;

    characterStateEvent.Add(this, &CharacterController::SetCharacterState);
    characterTappingEvent.Add(this, &CharacterController::CharacterTapping);
    characterPettingEvent.Add(this, &CharacterController::CharacterPetting);
    setCharacterDirtyVFXEvent.Add(this, &CharacterController::SetDirtyEffectState);
    activateDirtyTeethHolderEvent.Add(this, &CharacterController::ActivateDirtyTeethHolder);
    activateDirtInTeethEvent.Add(this, &CharacterController::ActivateDirtInTeeth);
    removeFoodInTeethEvent.Add(this, &CharacterController::RemoveFoodInTeeth);
    SwipeDetector::OnSwipe.Add(this, DunkInBathtub);

    // The dirt is kept in the saved key, so it has to be shown again each time the pet is enabled.
    if (PlayerPrefs::HasKey(EnergyManager::dirtyCharacterKey)) SetDirtyEffectState(true);
}

// The channels are static and outlive this component, so each Add in OnEnable has its Remove here.
void CharacterController::OnDisable() {
    characterStateEvent.Remove(this);
    characterTappingEvent.Remove(this);
    characterPettingEvent.Remove(this);
    setCharacterDirtyVFXEvent.Remove(this);
    activateDirtyTeethHolderEvent.Remove(this);
    activateDirtInTeethEvent.Remove(this);
    removeFoodInTeethEvent.Remove(this);
    SwipeDetector::OnSwipe.Remove(this);
}

void CharacterController::SetCharacterState(bool state) {
    if (Constants::worldFinishedCollectCandy) return;
    character->SetActive(state);
    if (!Constants::isSleeping) return;

    // The pet is activated before this, because PlayAnimation does nothing on an inactive object.
    if (state) AnimationManager::_instance->PlayInstantIdle();
    // A pet asleep and hidden in the kitchen gets the effect, provided no feature is in use; in
    // the bedroom, or once the pet is shown, it is switched off.
    const bool sleepsElsewhere =
        !state && !Constants::IsUsingFeature() && Constants::currentRoom != ModelReferenceId::BedroomModel;
    if (sleepRoomVFX) sleepRoomVFX->SetActive(sleepsElsewhere);
}

// A press on the pet opens a window of 0.2 seconds, and a release inside it counts as a tap.
// Released after 0.15 seconds it earns the reaction and the fun; after 0.25 seconds it earns
// neither.
void CharacterController::CharacterTapping(bool pressed, const std::string& name) {
    if (!Constants::allowPettingTutorial || Constants::isSleeping || IsTapped()) return;
    if (pressed) {
        if (name == colliderName) Start(TapTimer(), tapTimerName);
        return;
    }

    // A timer left running could close the window of a quick second press too early.
    Stop(tapTimerName);
    // Reading the flag also clears it, so one press cannot pay for two releases.
    if (!std::exchange(isTapValid, false)) return;
    AnimationManager::_instance->PlayTappingAnimation();
    EnergyManager::Instance()->IncreaseEnergy(RoomProgressId::Livingroom, funForTap);
}

Sequence CharacterController::TapTimer() {
    isTapValid = true;
    co_await Seconds(longestTapSeconds);
    isTapValid = false;
}

void CharacterController::CharacterPetting(bool pressed, const std::string& name) {
    if (!Constants::allowPettingTutorial || IsTapped()) return;
    // The repeating check of an earlier press is dropped first, so that checks never pile up.
    CancelCalls(pettingCheckName);

    if (pressed && name == colliderName) {
        lastPosition = Input::PointerPosition();
        // This means that the press began on the pet; startedPetting follows once a check has seen
        // the finger move.
        activePetting = true;
        CallRepeating(firstPettingCheckSeconds, 1, [this] { CheckPetting(); }, pettingCheckName);
    } else if (activePetting) {
        StopPetting();
    }
}

// Before petting has started, a slow finger may try again at the next check. Once it has started,
// a single check without enough movement ends it, and a new press is needed.
void CharacterController::CheckPetting() {
    if (!PettingIsAllowed()) return;
    if (IsPetting()) {
        if (!startedPetting) StartPetting();
    } else if (startedPetting) {
        StopPetting();
    }
}

bool CharacterController::IsPetting() {
    // A dialog that opens under the finger swallows its release.
    if (Constants::IsUsingFeature() || !Input::PointerIsHeld()) return false;
    const Vec2 position = Input::PointerPosition();
    // The present position replaces the old one as it is read, so each check measures from the
    // last. A finger going from x 100 to 140 has moved 40 pixels and counts; going on to 150 is
    // just 10 and does not.
    const float stroke = glm::distance(position, std::exchange(lastPosition, position));
    return activePetting && stroke > shortestStrokePixels && IsOnPet(position);
}

void CharacterController::StartPetting() {
    startedPetting = true;
    AnimationManager::_instance->PlayInteractiveAnimation(AnimationsList::PettingLoop2);
    PlaySound(SoundList::CharacterAnimation_Petting);
    // The reward of the petting before may still be in its last second, and then simply carries on.
    if (!tutorialPettingDone && !IsRunning(pettingRewardName))
        Start(AddEnergyWhilePetting(), pettingRewardName);
}

// Clearing activePetting is also what ends AddEnergyWhilePetting, at its next turn of the loop.
void CharacterController::StopPetting() {
    startedPetting = false;
    activePetting = false;
    AnimationManager::_instance->PlayIdle();
    StopSound(SoundList::CharacterAnimation_Petting);
}

Sequence CharacterController::AddEnergyWhilePetting() {
    while (activePetting) {
        if (Constants::tutorial) {
            MainTutorialChannels::setHandPointerEvent.Raise(false, HandPointerLocation::Petting);
            EnergyManager::Instance()->IncreaseEnergy(RoomProgressId::Livingroom, EnergyManager::full);
            services::AnalyticsChannels::logFTUEEvent.Raise("ftu1_004_livingroom_full");
        }
        co_await Seconds(1);
        if (!Constants::tutorial) {
            EnergyManager::Instance()->IncreaseEnergy(RoomProgressId::Livingroom, funForPettingSecond);
        }
    }
    if (Constants::tutorial) CompleteTutorialPetting();
}

void CharacterController::CompleteTutorialPetting() {
    // StartPetting checks this, so the reward and the steps below are not begun again.
    tutorialPettingDone = true;
    Constants::isBored = false;
    Constants::isSleepy = false;
    Constants::isDirty = false;
    // The needs are set before StopPetting, because the PlayIdle in it reads them and must show a
    // hungry pet.
    Constants::isHungry = true;
    StopPetting();
    MainTutorialChannels::activateMainTutorialUIWithExceptionEvent.Raise(ModelReferenceId::LivingroomModel,
                                                                         ModelReferenceId::KitchenModel);
    MainTutorialChannels::setHandPointerEvent.Raise(true, HandPointerLocation::KitchenClick);
}

void CharacterController::SetDirtyEffectState(bool state) {
    if (Constants::tutorial) return;
    if (dirtyCharacterVFX) dirtyCharacterVFX->SetActive(state);
    if (state) {
        Constants::allowRewardingUserForShowering = true;
    } else {
        // With the key gone, OnEnable does not bring the dirt back.
        PlayerPrefs::DeleteKey(EnergyManager::dirtyCharacterKey);
    }
}

// The first child of the holder contains the bits of food. Hiding them also clears
// teethDirtActive, without which ActivateDirtInTeeth would return at once.
void CharacterController::ActivateDirtyTeethHolder(Handle<Object> teethHolder) {
    foodInTeethHolder = teethHolder->Child(0);
    // The count starts again, so the bits must too, or half-brushed teeth could never be finished.
    ShowFoodInTeeth(false);
    if (Constants::isDirty || PlayerPrefs::HasKey(EnergyManager::dirtyTeethKey)) ActivateDirtInTeeth();
}

void CharacterController::ActivateDirtInTeeth() {
    // Dirt that is already shown is left alone, since showing it again would restart a count that
    // is partly brushed away.
    if (Constants::tutorial || teethDirtActive || Constants::isSleeping || !foodInTeethHolder) return;
    ShowFoodInTeeth(true);
}

void CharacterController::RemoveFoodInTeeth(Handle<Object> item) {
    if (!foodInTeethHolder) return;
    if (item) item->SetActive(false);
    // With four bits, three calls end here and the fourth goes on to the reward. A call with a
    // null item still counts.
    if (--numberOfObjectsOnTeeth > 0) return;

    ShowFoodInTeeth(false);
    EnergyManager::Instance()->IncreaseEnergy(RoomProgressId::Bathroom, hygieneForCleanTeeth);
    // The saved key would otherwise make the teeth dirty again when the holder is next activated.
    PlayerPrefs::DeleteKey(EnergyManager::dirtyTeethKey);
    SinkUIChannels::rewardUserWithCoinsEvent.Raise();
}

// Keeps the bits, the flag and the count in step. The count is set to the full number even when
// hiding, ready for the next time. The holder must not be null, which the callers see to.
void CharacterController::ShowFoodInTeeth(bool shown) {
    for (const Handle<Object>& bit : foodInTeethHolder->Children()) bit->SetActive(shown);
    teethDirtActive = shown;
    numberOfObjectsOnTeeth = foodInTeethHolder->ChildCount();
}

}  // namespace house
