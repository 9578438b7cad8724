/*
 * Loads, shows and closes dialogs, and keeps the global click blocks in step with them. Requests
 * arrive through two events: ActivateDialog loads or reuses an instance for Show to put on screen,
 * while DeactivateDialog files an entry in closingDialogs that FinishClosing takes out, at once or
 * after a delay. openDialog names the wanted dialog even while it loads, and is emptied when its
 * closing begins, although it may stay visible. Later steps check this state again, because
 * actions and callbacks can open or close dialogs in between.
 */
#include "framework/ui/DynamicDialogController.h"

#include <utility>

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/UiGroup.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/MainGameplayChannels.h"

namespace framework {
namespace {

const ComponentRegistration<DynamicDialogController> registration;

/// The dialogs' closing animations end within this time.
constexpr float closingSeconds = 0.5f;
constexpr float followUpSeconds = 0.6f;

}  // namespace

// Also true while a dialog is still loading or is visible during its closing animation.
bool DynamicDialogController::CoversScene() const {
    return openDialog || ShownDialog();
}

bool DynamicDialogController::IsInOpenDialog(const Object& object) const {
    const Handle<StateController> dialog = openDialog ? availableDialogs.Find(*openDialog) : nullptr;
    return dialog && (&object == &dialog->Owner() || object.IsWithin(dialog->Owner()));
}

void DynamicDialogController::OnWake() {
    dialogContainer = DialogContainer::Load();
}

void DynamicDialogController::OnEnable() {
    activateDialogEvent.Add(this, &DynamicDialogController::ActivateDialog);
    deactivateDialogEvent.Add(this, &DynamicDialogController::DeactivateDialog);
    for (const DialogReferenceId id :
         dialogContainer.PreloadedIn(SceneManager::GetActiveSceneReferenceId())) {
        PreloadObjectsOnRequest(dialogContainer.ReturnAssetPath(id), Owner().Child(0), availableDialogs, id);
    }
}

void DynamicDialogController::OnDisable() {
    activateDialogEvent.Clear();
    deactivateDialogEvent.Clear();
}

void DynamicDialogController::ActivateDialog(DialogReferenceId id) {
    const std::string address = dialogContainer.ReturnAssetPath(id);
    if (address.empty()) return;
    CancelClosing(id);

    // Taken before openDialog is set, since CoversScene is true from then on. It records a block
    // that did not come from a dialog, so that a failed load can leave it standing.
    const bool wasBlockedByOthers = Constants::blockClickOn3DObjects && !CoversScene();
    openDialog = id;
    assetLoaded = false;
    LoadAtPath(address, Owner().Child(0), availableDialogs, id, [this, id, wasBlockedByOthers](bool success) {
        // It may have been closed, or another one opened, while it was loading.
        if (openDialog != id) return;
        if (success) {
            Show(id);
        } else {
            GiveUpOpening(wasBlockedByOthers);
        }
    });
    // A cached dialog has been enabled by now, and may have closed itself at once.
    if (!openDialog) return;

    Constants::blockClickOn3DObjects = true;
    Constants::dialogActive = true;
    if (SceneManager::IsActive(SceneReferenceId::Main_Scene)) {
        MainGameplayChannels::disableAllHandPointersEvent.Raise();
    }
    PlaySound(SoundList::UIClick_General);
}

void DynamicDialogController::Show(DialogReferenceId id) {
    DeactivateAll(availableDialogs);
    // Input goes on before Activate, because enabling can make the dialog close itself, and
    // switching input on afterwards would undo that.
    SetTakesInput(id, true);
    availableDialogs.Find(id)->Activate();
    assetLoaded = true;
}

void DynamicDialogController::GiveUpOpening(bool wasBlockedByOthers) {
    // Falls back to the dialog still on screen, but not to one that is closing; CoversScene below
    // still counts that one, so clicks stay blocked while it is visible.
    openDialog = ShownDialog();
    if (openDialog && closingDialogs.contains(*openDialog)) openDialog.reset();
    Constants::dialogActive = openDialog.has_value();
    Constants::blockClickOn3DObjects = wasBlockedByOthers || CoversScene();
}

void DynamicDialogController::DeactivateDialog(DialogReferenceId id, DialogDeactivation dialogDeactivation,
                                               const CloseAction& action) {
    // A dialog that is already closing ignores a second request, along with that request's action.
    if (!closingDialogs.try_emplace(id, Closing{action, {}}).second) return;
    if (openDialog == id) openDialog.reset();
    Constants::dialogActive = openDialog.has_value();
    SetTakesInput(id, false);
    if (!Constants::dialogAfterDialog) PlaySound(SoundList::UIClick_General_Exit);

    if (dialogDeactivation == DialogDeactivation::WithDelay) {
        closingDialogs[id].delay = Start(CloseAfterDelay(id));
    } else {
        FinishClosing(id);
    }
}

Sequence DynamicDialogController::CloseAfterDelay(DialogReferenceId id) {
    co_await Seconds(closingSeconds);
    FinishClosing(id);
}

void DynamicDialogController::FinishClosing(DialogReferenceId id) {
    // The action is moved out but the entry stays while it runs. A repeated close is thus ignored,
    // and if the action opens this dialog again, CancelClosing removes the entry without running
    // the action twice. The erase below then finds nothing, which means that the dialog must stay
    // visible.
    if (const CloseAction action = std::exchange(closingDialogs.at(id).action, nullptr)) Guard(action);
    const bool reopenedByAction = closingDialogs.erase(id) == 0;
    if (reopenedByAction) return;

    DeactivateObject(availableDialogs, id);
    // Another dialog may have opened during the delay and still needs the block.
    if (!openDialog) Constants::blockClickOn3DObjects = false;
    // The flag is cleared as it is read, so the follow-up opens once.
    if (std::exchange(Constants::dialogAfterDialog, false)) Start(OpenFollowUp());
}

void DynamicDialogController::CancelClosing(DialogReferenceId id) {
    const auto closing = closingDialogs.extract(id);
    if (!closing) return;
    // Without this the old timer would still call FinishClosing for the reopened dialog, whose
    // entry is gone.
    closing.mapped().delay.Stop();
    if (closing.mapped().action) Guard(closing.mapped().action);
}

Sequence DynamicDialogController::OpenFollowUp() {
    co_await Seconds(followUpSeconds);
    ActivateDialog(Constants::dialogAfterDialogReferenceId);
}

std::optional<DialogReferenceId> DynamicDialogController::ShownDialog() const {
    for (const auto& [id, dialog] : availableDialogs.All()) {
        if (dialog->Owner().IsActiveSelf()) return static_cast<DialogReferenceId>(id.value);
    }
    return std::nullopt;
}

void DynamicDialogController::SetTakesInput(DialogReferenceId id, bool takesInput) const {
    const Handle<StateController> dialog = availableDialogs.Find(id);
    if (!dialog) return;
    Handle<UiGroup> group = dialog->Owner().Get<UiGroup>();
    if (!group) group = dialog->Owner().Add<UiGroup>();
    group->interactable = takesInput;
}

}  // namespace framework
