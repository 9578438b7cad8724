/*
 * Drives the tutorial's overlay: room buttons, close and skip buttons, and the pointing hands.
 * Rooms and the pet reach it through channels that are bound while it is enabled. Each hand
 * carries a stepCompleted flag that decides whether it may be shown; hiding sets the flag and
 * repeating clears it. Skipping resets the room, completes the hands except the rope's, fills the
 * energy and then ends either the replay or the first run.
 */
#include "house/tutorial/MainTutorialUI.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/ui/ButtonDispatch.h"
#include "house/tutorial/TutorialController.h"
#include "progression/EnergyManager.h"
#include "services/analytics/AnalyticsChannels.h"

namespace house {
namespace {

using progression::EnergyManager;

const ComponentRegistration<MainTutorialUI> registration;

// A skip in a room other than these three is not logged.
void LogSkipIn(ModelReferenceId room) {
    const auto& log = services::AnalyticsChannels::logFTUEEvent;
    switch (room) {
        case ModelReferenceId::KitchenModel: return log.Raise("ftu1_005_kithchen_skip_tutorial");
        case ModelReferenceId::BathroomModel: return log.Raise("ftu1_007_bathroom_skip_tutorial");
        case ModelReferenceId::BedroomModel: return log.Raise("ftu1_009_bedroom_skip_tutorial");
        default: return;
    }
}

// Applies to a hand that was never shown as well, so its step counts as done and a later request
// to show it is ignored.
void Complete(MainTutorialUI::HandPointers& pointer) {
    pointer.stepCompleted = true;
    pointer.handPointerAnimator->Owner().SetActive(false);
}

}  // namespace

void MainTutorialUI::HandPointers::Describe(Schema<HandPointers>& schema) {
    schema.Required("handPointerLocation", &HandPointers::handPointerLocation);
    schema.Required("pointerId", &HandPointers::pointerId);
    schema.Required("handPointerAnimator", &HandPointers::handPointerAnimator);
}

void MainTutorialUI::Describe(Schema<MainTutorialUI>& schema) {
    schema.Required("closeButton", &MainTutorialUI::closeButton);
    schema.Required("skipTutorialBtn", &MainTutorialUI::skipTutorialBtn);
    schema.Field("mainButtonGraphics", &MainTutorialUI::mainButtonGraphics);
    schema.Field("handPointers", &MainTutorialUI::handPointers);
    schema.Operation("SkipTutorial", &MainTutorialUI::SkipTutorial);
}

void MainTutorialUI::OnEnable() {
    // Only hides the hands. The stepCompleted flags are left alone, so steps finished earlier stay
    // finished when the screen is enabled again.
    for (const HandPointers& pointer : handPointers) pointer.handPointerAnimator->Owner().SetActive(false);
    skipTutorialBtn->SetActive(false);

    activateMainTutorialUIEvent.Add(this, &MainTutorialUI::ActivateUIHolder);
    activateMainTutorialUIWithExceptionEvent.Add(this, &MainTutorialUI::SetMainButtonGraphicsWithException);
    disableAllButtonGraphicsEvent.Add(this, &MainTutorialUI::DisableAllButtons);
    setCloseButtonStateEvent.Add(this, &MainTutorialUI::SetCloseButtonState);
    setHandPointerEvent.Add(this, &MainTutorialUI::SetHandPointerTutorial);
    repeatHandPointerEvent.Add(this, &MainTutorialUI::RepeatHandPointerTutorial);
}

void MainTutorialUI::OnDisable() {
    // Empties each channel instead of removing one handler, so this screen is treated as the sole
    // listener of all six.
    activateMainTutorialUIEvent.Clear();
    activateMainTutorialUIWithExceptionEvent.Clear();
    disableAllButtonGraphicsEvent.Clear();
    setCloseButtonStateEvent.Clear();
    setHandPointerEvent.Clear();
    repeatHandPointerEvent.Clear();
}

void MainTutorialUI::ActivateUIHolder(ModelReferenceId room) {
    ShowRoomButtons(room, std::nullopt);
}

void MainTutorialUI::SetMainButtonGraphicsWithException(ModelReferenceId activeRoom,
                                                        ModelReferenceId nextRoom) {
    ShowRoomButtons(activeRoom, nextRoom);
}

void MainTutorialUI::DisableAllButtons() {
    ShowRoomButtons(std::nullopt, std::nullopt);
}

// An empty optional matches no button. With the kitchen active and the bathroom next, the
// kitchen's button is current and shown, the bathroom's is shown but not current, and the others
// are hidden; with both empty, all are hidden.
void MainTutorialUI::ShowRoomButtons(std::optional<ModelReferenceId> activeRoom,
                                     std::optional<ModelReferenceId> nextRoom) {
    for (const MainButtonGraphic& button : mainButtonGraphics) {
        button.SetCurrent(button.referenceId == activeRoom);
        button.SetShown(button.referenceId == activeRoom || button.referenceId == nextRoom);
    }
}

void MainTutorialUI::SetCloseButtonState(bool state) {
    closeButton->SetActive(state);
}

// Null when no hand is set up for the location; callers then leave the hands as they are.
MainTutorialUI::HandPointers* MainTutorialUI::PointerAt(HandPointerLocation location) {
    const auto pointer = std::ranges::find(handPointers, location, &HandPointers::handPointerLocation);
    return pointer == handPointers.end() ? nullptr : &*pointer;
}

void MainTutorialUI::SetHandPointerTutorial(bool state, HandPointerLocation location) {
    state ? ShowHandPointerTutorial(location) : DisableHandPoibterTutorial(location);
}

void MainTutorialUI::ShowHandPointerTutorial(HandPointerLocation location) {
    const HandPointers* pointer = PointerAt(location);
    if (!pointer || pointer->stepCompleted) return;
    pointer->handPointerAnimator->Owner().SetActive(true);
    pointer->handPointerAnimator->SetInt("PointerID", pointer->pointerId);
    // Reached only if the feeding hand is really shown, so a repeated request after that step does
    // not bring the skip button back.
    if (location == HandPointerLocation::Feeding) skipTutorialBtn->SetActive(true);
}

void MainTutorialUI::DisableHandPoibterTutorial(HandPointerLocation location) {
    if (HandPointers* pointer = PointerAt(location)) Complete(*pointer);
    // Stands outside the test for a hand, so the skip button goes at this step even if no hand is
    // set up for it.
    if (location == HandPointerLocation::LightsClick) skipTutorialBtn->SetActive(false);
}

void MainTutorialUI::RepeatHandPointerTutorial(HandPointerLocation location) {
    // The flag must be cleared first, since showing returns early for a completed step.
    if (HandPointers* pointer = PointerAt(location)) pointer->stepCompleted = false;
    ShowHandPointerTutorial(location);
}

void MainTutorialUI::DisableAllHandPointersTutorial() {
    std::ranges::for_each(handPointers, Complete);
}

void MainTutorialUI::SkipTutorial() {
    LogSkipIn(Constants::currentRoom);
    // First, because a room that is reset stops the sounds, and points the way to its next step.
    ResetCurrentRoom(true);
    PlaySound(SoundList::UIClick_General);
    // The release that clicked the button would otherwise also tap what lies behind it.
    Constants::blockClickOn3DObjects = true;

    skipTutorialBtn->SetActive(false);
    // Follows the room's reset, so that a hand which the reset brought up is hidden too. The
    // rope's flag is cleared only afterwards, or this would set it again.
    DisableAllHandPointersTutorial();
    // The candy is still to come, and nothing goes on until it is cut.
    if (HandPointers* pointer = PointerAt(HandPointerLocation::RopeCutting)) pointer->stepCompleted = false;
    // No next room is passed, so just the current room's button remains.
    ActivateUIHolder(Constants::currentRoom);

    EnergyManager::Instance()->SetAmbientLight(true);
    EnergyManager::Instance()->AddFullEnergyForEveryRoomOnTutorialSkip();

    // A replay ends here: the tutorial is not completed anew and no delayed return to the living
    // room is scheduled.
    if (TutorialController::IsReplay()) return TutorialController::EndReplay();
    TutorialController::Complete();
    // Completion is recorded at once, while the move to the living room waits for
    // leaveRoomSeconds.
    CallAfter(TutorialController::leaveRoomSeconds, TutorialController::ReturnToLivingroom,
              "DelayLivingroomTutorial");
}

}  // namespace house
