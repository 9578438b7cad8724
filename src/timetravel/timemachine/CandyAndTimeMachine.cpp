/*
 * Runs the living room's time machine, from the candy's descent to the pet being pulled in, and
 * plays the pet's return. Enabling the component picks one of three starts: the pet comes out, a
 * running window is taken up again, or the machine idles with the rewarded present on offer.
 * Later, startCandySequenceEvent brings the candy and OnUpdate watches for a held pointer on it. A
 * cut leads to SwallowPet, while candyNotCutEvent leads to DropCandy. These steps are sequences
 * that wait while frames go on, so isCut and the flags in Constants tell one step what another has
 * done meanwhile.
 */
#include "timetravel/timemachine/CandyAndTimeMachine.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/assets/AddressableManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/ui/UIManager.h"
#include "house/livingroom/LivingroomChannels.h"
#include "house/pet/AnimationManager.h"
#include "house/tutorial/TutorialPointer.h"
#include "progression/ProgressManager.h"
#include "services/ads/RewardedPresentController.h"
#include "services/analytics/AnalyticsManager.h"

namespace timetravel {
namespace {

using house::AnimationManager;
using house::HandPointerLocation;
using house::SetTutorialPointer;
using progression::ProgressManager;

const ComponentRegistration<CandyAndTimeMachine> registration;

// These must match the parameter names in the two animator controllers. The first four go to the
// candy's animator, those with the tm_ prefix to the time machine's.
constexpr std::string_view candyStartTrigger = "StartTimeMachine";
constexpr std::string_view candyCutTrigger = "CandyCut";
constexpr std::string_view candyNotCutTrigger = "CandyNotCut";
constexpr std::string_view candyStillActiveBool = "TimeMachineIsPlaying";
constexpr std::string_view tm_startSuckingTrigger = "TMStartSucking";
constexpr std::string_view tm_notCutTrigger = "TMNotCut";
constexpr std::string_view tm_suckPibbo = "TMSuckPibbo";
constexpr std::string_view tm_isPlayingBool = "TMIsPlaying";

bool WindowRuns() {
    return ProgressManager::Instance()->timeMachineActive;
}

bool HouseHasLoaded() {
    return !AddressableManager::IsLoaderOpen() && !AddressableManager::Instance()->addressablesIsLoading;
}

/// A dialog, the decor screen or the loader may lie over the candy.
bool CandyCanBeCut() {
    // In the tutorial the candy can be cut although no window runs. Outside it, the cut itself
    // ends the window and so makes this false.
    return (WindowRuns() || Constants::tutorial) && !Constants::dialogActive &&
           !Constants::blockClickOn3DObjects && !AddressableManager::IsLoaderOpen();
}

Sequence UntilStateHasPlayed(Handle<Animator> animator, std::string state) {
    co_await animator->UntilInState(std::move(state));
    // StateLength takes no state name, so it is asked only once the animator has entered the
    // state. Asked earlier, it could give the length of the state before.
    co_await Seconds(animator->StateLength());
}

/// This happens behind the loader, so the first room then comes up with its HUD as on any other day.
void EndTripWithoutComingOut() {
    Constants::fromWorld = false;
    AnimationManager::_instance->PlayInstantIdle();
}

}  // namespace

void CandyAndTimeMachine::Describe(Schema<CandyAndTimeMachine>& schema) {
    schema.Required("candyAnimatorController", &CandyAndTimeMachine::candyAnimatorController);
    schema.Required("timeMachineAnimatorController", &CandyAndTimeMachine::timeMachineAnimatorController);
    schema.Required("detectionCollider", &CandyAndTimeMachine::detectionCollider);
    schema.Required("camera", &CandyAndTimeMachine::camera);
    schema.Required("rewardedPresentController", &CandyAndTimeMachine::rewardedPresentController);
    schema.Required("electricVFX", &CandyAndTimeMachine::electricVFX);
    schema.Required("portalOutVFX", &CandyAndTimeMachine::portalOutVFX);
    schema.Required("portalTrailsOutVFX", &CandyAndTimeMachine::portalTrailsOutVFX);
    schema.Required("portalInVFX", &CandyAndTimeMachine::portalInVFX);
    schema.Required("portalTrailsInVFX", &CandyAndTimeMachine::portalTrailsInVFX);
    schema.Required("pibboEnergyVFX", &CandyAndTimeMachine::pibboEnergyVFX);
    schema.Required("candyDesintegrationVFX", &CandyAndTimeMachine::candyDesintegrationVFX);
    schema.Required("ropeCutVFX", &CandyAndTimeMachine::ropeCutVFX);
    schema.Required("candyTrailsInVFX", &CandyAndTimeMachine::candyTrailsInVFX);
    schema.Required("tm_idleVFX", &CandyAndTimeMachine::tm_idleVFX);
}

void CandyAndTimeMachine::OnEnable() {
    candyNotCutEvent.Add(this, &CandyAndTimeMachine::TimesUp);
    startCandySequenceEvent.Add(this, &CandyAndTimeMachine::StartSequence);
    // CutTheCandy leaves the block on and SwallowPet does not lift it, so it is reset here, unless
    // a dialog is open and still needs it.
    Constants::blockClickOn3DObjects = Constants::dialogActive;
    Constants::tm_ropeIsCut = false;

    // A window may have ended while another room was shown.
    DisableAllVFX();
    detectionCollider->SetEnabled(false);
    tm_idleVFX->SetActive(true);
    rewardedPresentController->SetRewardedPresent(false);

    // Clicks stay blocked for the whole coming-out sequence, and HandOverToPlayer releases them at
    // its end.
    if (PetIsInside()) {
        Constants::blockClickOn3DObjects = true;
        Start(ActivateTimeMachineInTutorial());
        return;
    }
    // The trip flag can still be set here if the pet is asleep, if a new window already runs, or
    // if the tutorial's coming-out has been played before.
    if (Constants::fromWorld) EndTripWithoutComingOut();
    if (WindowRuns() && !Constants::isSleeping && !Constants::tutorial) {
        ResumeWindow();
    } else {
        rewardedPresentController->SetRewardedPresent(true);
    }
}

void CandyAndTimeMachine::OnUpdate() {
    // A held pointer counts, not just a fresh press, so a swipe that passes over the candy cuts
    // it. The raycast comes last and is made only while a cut is allowed.
    if (Input::PointerIsHeld() && CandyCanBeCut() && PointerIsOnCandy()) CutTheCandy();
}

void CandyAndTimeMachine::OnDisable() {
    candyNotCutEvent.Clear();
    startCandySequenceEvent.Clear();
}

// A window that already runs skips the candy's entrance and offers it at once.
void CandyAndTimeMachine::StartSequence() {
    if (WindowRuns()) {
        ResumeWindow();
    } else {
        Start(ActivateCandy());
    }
}

Sequence CandyAndTimeMachine::ActivateCandy() {
    SetWindowRuns(false);
    rewardedPresentController->SetRewardedPresent(false);
    candyAnimatorController->SetTrigger(candyStartTrigger);
    PlaySound(SoundList::Candy_Enter_Tutorial);
    co_await UntilStateHasPlayed(candyAnimatorController, "CandyEnteringTheScene");

    timeMachineAnimatorController->SetTrigger(tm_startSuckingTrigger);
    OfferCandy();
    SetTutorialPointer(true, HandPointerLocation::RopeCutting);
    co_await Seconds(0.5f);
    // OfferCandy has already made the candy cuttable, so it may be cut during the half second
    // before this. The effect must then stay off, since the cut has already cleared the effects.
    candyDesintegrationVFX->SetActive(!isCut);
}

// Only tells the two animators. The window itself is ProgressManager's timeMachineActive, which
// this does not touch.
void CandyAndTimeMachine::SetWindowRuns(bool runs) {
    candyAnimatorController->SetBool(candyStillActiveBool, runs);
    timeMachineAnimatorController->SetBool(tm_isPlayingBool, runs);
}

void CandyAndTimeMachine::ResumeWindow() {
    SetWindowRuns(true);
    OfferCandy();
    candyDesintegrationVFX->SetActive(true);
}

void CandyAndTimeMachine::OfferCandy() {
    tm_idleVFX->SetActive(false);
    electricVFX->SetActive(true);
    detectionCollider->SetEnabled(true);
}

// Goes by the name of the object that was hit, so renaming the candy in the scene would stop it
// from being cut. A ray that hits nothing gives false.
bool CandyAndTimeMachine::PointerIsOnCandy() const {
    const auto hitInfo = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    return hitInfo && hitInfo->object->name == "Candy";
}

void CandyAndTimeMachine::CutTheCandy() {
    services::AnalyticsManager::Instance()->LogFTUEEvent("ftu1_012_level_2_Swingfall");
    isCut = true;
    ProgressManager::Instance()->timeMachineActive = false;
    // In the tutorial this is what keeps a pointer that is still held from cutting again on the
    // next frame, because CandyCanBeCut does not need a window there.
    Constants::blockClickOn3DObjects = true;
    detectionCollider->SetEnabled(false);
    SetTutorialPointer(false, HandPointerLocation::RopeCutting);
    UIManager::Instance()->DeactivateAllUI();

    // Must come before the two effects below, since both are in the list it switches off.
    DisableAllVFX();
    ropeCutVFX->SetActive(true);
    candyTrailsInVFX->SetActive(true);
    Start(SwallowPet());
}

Sequence CandyAndTimeMachine::SwallowPet() {
    candyAnimatorController->SetTrigger(candyCutTrigger);
    co_await UntilStateHasPlayed(candyAnimatorController, "CandyCut");

    // Set only after the cut clip has played, unlike isCut, which is set at once. It precedes the
    // event, so whoever handles the pull finds it true.
    Constants::tm_ropeIsCut = true;
    house::LivingroomChannels::pullCharacterEvent.Raise();
    timeMachineAnimatorController->SetTrigger(tm_suckPibbo);
    pibboEnergyVFX->SetActive(true);
    co_await Seconds(1);
    portalInVFX->SetActive(true);
    co_await Seconds(1.6f);
    portalTrailsInVFX->SetActive(true);
}

// After a cut isCut stays true, so a late end of the window cannot start the drop on top of
// SwallowPet.
void CandyAndTimeMachine::TimesUp() {
    // A replay of the tutorial may begin while a window runs, and shows no candy.
    if (!isCut && !Constants::tutorial) Start(DropCandy());
}

Sequence CandyAndTimeMachine::DropCandy() {
    candyAnimatorController->SetTrigger(candyNotCutTrigger);
    timeMachineAnimatorController->SetTrigger(tm_notCutTrigger);
    SetWindowRuns(false);
    detectionCollider->SetEnabled(false);
    DisableAllVFX();
    co_await Seconds(1);
    // The idle effect and the present return a second after the drop begins.
    tm_idleVFX->SetActive(true);
    rewardedPresentController->SetRewardedPresent(true);
}

// A sleeping pet is never inside. In the tutorial it is inside until it has come out once, or
// whenever the tutorial was started from the settings. Otherwise it is inside after a trip, unless
// a new window runs, in which case the candy takes precedence.
bool CandyAndTimeMachine::PetIsInside() const {
    if (Constants::isSleeping) return false;
    if (Constants::tutorial) return !firstTime || Constants::tutorialFromSettings;
    return Constants::fromWorld && !WindowRuns();
}

// The waits follow the sound and the pet's clip.
Sequence CandyAndTimeMachine::ActivateTimeMachineInTutorial() {
    // The component can be enabled while the loader still covers the room, and the pet would then
    // come out unseen.
    co_await Until(HouseHasLoaded);
    tm_idleVFX->SetActive(false);
    timeMachineAnimatorController->SetTrigger(tm_startSuckingTrigger);
    co_await Seconds(0.733f);

    electricVFX->SetActive(true);
    PlaySound(SoundList::Coming_Out_Time_Travel);
    co_await Seconds(1.5f);
    portalOutVFX->SetActive(true);
    co_await Seconds(0.5f);

    // The pet appears 2.733 seconds after loading ends (0.733 + 1.5 + 0.5), and the player takes
    // over 5.708 seconds later (0.3 + 2 + 3.408).
    timeMachineAnimatorController->SetTrigger(tm_suckPibbo);
    AnimationManager::_instance->PlayTutorialStartAnimation(AnimationManager::comingOutAnimationID);
    electricVFX->SetActive(false);
    co_await Seconds(0.3f);
    portalTrailsOutVFX->SetActive(true);
    tm_idleVFX->SetActive(true);
    co_await Seconds(2);

    // The idle effect is not in this list, so it stays on.
    DisableAllVFX();
    co_await Seconds(3.408f);
    HandOverToPlayer();
}

void CandyAndTimeMachine::HandOverToPlayer() {
    Constants::fromWorld = false;
    // Keeps PetIsInside from playing the coming-out again when the room is next enabled in the
    // same tutorial.
    firstTime = true;
    if (Constants::tutorial) {
        SetTutorialPointer(true, HandPointerLocation::Petting);
    } else {
        UIManager::Instance()->ActivateUI(UserInterfaceReferenceId::MainGameplayUI);
        if (Constants::tutorial_secondTimeMainRoom) mainUIEnabled_tutorial = true;
        rewardedPresentController->SetRewardedPresent(true);
    }
    // A dialog may have opened during the sequence, so the block is lifted only if none is active.
    Constants::blockClickOn3DObjects = Constants::dialogActive;
}

void CandyAndTimeMachine::DisableAllVFX() {
    for (const Handle<Object>& effect :
         {electricVFX, portalOutVFX, portalTrailsOutVFX, portalInVFX, portalTrailsInVFX, pibboEnergyVFX,
          candyDesintegrationVFX, ropeCutVFX, candyTrailsInVFX}) {
        effect->SetActive(false);
    }
}

}  // namespace timetravel
