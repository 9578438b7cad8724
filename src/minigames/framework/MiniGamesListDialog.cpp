/*
 * Lets the player pick one of the four arcade games and loads its scene through the UI manager. A
 * choice goes straight to loading, without closing the dialog first; the closing animation is kept
 * for leaving without a choice, by the button or the back key.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/UIManager.h"

namespace minigames {

/// The house's choice of the four arcade games.
class MiniGamesListDialog : public Dialog {
public:
    MiniGamesListDialog() : Dialog(DialogReferenceId::MiniGamesListDialog) {}

    static void Describe(Schema<MiniGamesListDialog>& schema) {
        schema.Required("dialogAnimator", &MiniGamesListDialog::dialogAnimator);
        schema.Operation("SelectedSpaceTravel", &MiniGamesListDialog::SelectedSpaceTravel);
        schema.Operation("SelectedConnect4", &MiniGamesListDialog::SelectedConnect4);
        schema.Operation("SelectedWackamole", &MiniGamesListDialog::SelectedWackamole);
        schema.Operation("SelectedGetItRight", &MiniGamesListDialog::SelectedGetItRight);
        schema.Operation("CloseButtonClicked", &MiniGamesListDialog::CloseButtonClicked);
    }

private:
    void OnBackKey() override { CloseButtonClicked(); }

    // The operations and the scenes are named differently: SpaceTravel opens the rocket game, and
    // Wackamole the whack game.
    void SelectedSpaceTravel() { UIManager::Instance()->LoadMiniGame(SceneReferenceId::RocketGame_Scene); }
    void SelectedConnect4() { UIManager::Instance()->LoadMiniGame(SceneReferenceId::Connect4_Scene); }
    void SelectedWackamole() { UIManager::Instance()->LoadMiniGame(SceneReferenceId::WhackGame_Scene); }
    void SelectedGetItRight() { UIManager::Instance()->LoadMiniGame(SceneReferenceId::GetItRight_Scene); }

    // The animator is dereferenced here without a check, which is why Describe lists it as
    // required.
    void CloseButtonClicked() { CloseAnimated(*dialogAnimator); }

    Handle<Animator> dialogAnimator;
};

namespace {

const ComponentRegistration<MiniGamesListDialog> registration;

}  // namespace
}  // namespace minigames
