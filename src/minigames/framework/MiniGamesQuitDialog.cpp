#include <utility>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "minigames/framework/MiniGamesController.h"

namespace minigames {

/// The pause dialog of the arcade games: play on, or leave.
class MiniGamesQuitDialog : public Component {
public:
    static void Describe(Schema<MiniGamesQuitDialog>& schema) {
        schema.Required("dialogAnimator", &MiniGamesQuitDialog::dialogAnimator);
        schema.Operation("QuitButtonClicked", &MiniGamesQuitDialog::QuitButtonClicked);
        schema.Operation("ResumeButtonClicked", &MiniGamesQuitDialog::ResumeButtonClicked);
    }

private:
    void OnEnable() override { answered = false; }

    void QuitButtonClicked() {
        if (std::exchange(answered, true)) return;
        AudioManager::Instance()->PlaySound(SoundList::UIClick_General);
        MiniGamesController::instance->quitButtonClicked.Raise();
    }

    void ResumeButtonClicked() {
        if (std::exchange(answered, true)) return;
        AudioManager::Instance()->PlaySound(SoundList::UIClick_General_Exit);
        dialogAnimator->SetBool("DialogClose", true);
        MiniGamesController::instance->unpauseButtonClicked.Raise();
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
