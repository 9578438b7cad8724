/*
 * Asks a player who has paused whether to play on or leave, and passes the answer to whichever
 * controller runs the scene. Swingfall is called directly, while the arcade games are reached
 * through the hub's channels. The flag answered is shared by both buttons, so the first tap
 * decides until the dialog is enabled again.
 */
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/UIManager.h"
#include "minigames/framework/MiniGamesController.h"
#include "minigames/swingfall/SwingfallController.h"

namespace minigames {

/// The pause dialog of the arcade games and of Swingfall, which has no hub: play on, or leave. The back key
/// plays on.
class MiniGamesQuitDialog : public Dialog {
public:
    MiniGamesQuitDialog() : Dialog(DialogReferenceId::MiniGamesQuit) {}

    static void Describe(Schema<MiniGamesQuitDialog>& schema) {
        schema.Required("dialogAnimator", &MiniGamesQuitDialog::dialogAnimator);
        schema.Operation("QuitButtonClicked", &MiniGamesQuitDialog::QuitButtonClicked);
        schema.Operation("ResumeButtonClicked", &MiniGamesQuitDialog::ResumeButtonClicked);
    }

private:
    void OnEnable() override {
        answered = false;
        // Swingfall is paused by the opening of this dialog. An arcade game has already been
        // paused by its own button, through the hub.
        if (Constants::IsSwingfall()) SwingfallController::_instance->PauseGame(true);
    }

    void OnBackKey() override { ResumeButtonClicked(); }

    void QuitButtonClicked() {
        if (std::exchange(answered, true)) return;
        PlaySound(SoundList::UIClick_General);
        if (Constants::IsSwingfall()) {
            // The pause is lifted before leaving, so that Swingfall doesn't quit while paused.
            SwingfallController::_instance->PauseGame(false);
            SwingfallController::_instance->QuitSwingfall();
        } else {
            MiniGamesController::instance->quitButtonClicked.Raise();
        }
    }

    void ResumeButtonClicked() {
        if (std::exchange(answered, true)) return;
        PlaySound(SoundList::UIClick_General_Exit);
        dialogAnimator->SetBool("DialogClose", true);
        if (Constants::IsSwingfall()) {
            SwingfallController::_instance->PauseGame(false);
        } else {
            MiniGamesController::instance->unpauseButtonClicked.Raise();
        }
        // The delay leaves the closing animation, set off above, time to play, though the game
        // itself already runs again.
        UIManager::Instance()->DeactivateDialog(DialogReferenceId::MiniGamesQuit,
                                                DialogDeactivation::WithDelay);
    }

    Handle<Animator> dialogAnimator;
    bool answered = false;
};

namespace {

const ComponentRegistration<MiniGamesQuitDialog> registration;

}  // namespace
}  // namespace minigames
