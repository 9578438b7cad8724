/*
 * Pauses the game through the hub and then opens the quit dialog, which later raises the matching
 * unpause or quit channel.
 */
#include "engine/assets/ComponentRegistration.h"
#include "framework/ui/UIManager.h"
#include "minigames/framework/MiniGamesController.h"

namespace minigames {

/// The pause button of an arcade game's screen.
class MiniGamesUIDialog : public Component {
public:
    static void Describe(Schema<MiniGamesUIDialog>& schema) {
        schema.Operation("PauseButtonClicked", &MiniGamesUIDialog::PauseButtonClicked);
    }

private:
    void PauseButtonClicked() {
        MiniGamesController::instance->pauseButtonClicked.Raise();
        UIManager::Instance()->ActivateDialog(DialogReferenceId::MiniGamesQuit);
    }
};

namespace {

const ComponentRegistration<MiniGamesUIDialog> registration;

}  // namespace
}  // namespace minigames
