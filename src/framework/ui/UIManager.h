#pragma once

#include <functional>
#include <vector>

#include "framework/core/Identifiers.h"
#include "framework/core/Singleton.h"

namespace framework {

/// How every feature moves the player around: rooms, screens, dialogs, scenes and the back key. One lives
/// for the whole run.
class UIManager : public Singleton<UIManager> {
public:
    using Action = std::function<void()>;

    static void Describe(Schema<UIManager>& schema);

    void ActivateDialog(DialogReferenceId dialog);
    /// `action` runs just before the dialog is hidden. A closing dialog takes no input and no second close.
    void DeactivateDialog(DialogReferenceId dialog, DialogDeactivation dialogDeactivation,
                          const Action& action = nullptr);

    void ActivateUI(UserInterfaceReferenceId screen);
    void DeactivateAllUI();
    void ActivateModel(ModelReferenceId model);
    void LoadRoom(ModelReferenceId model, UserInterfaceReferenceId screen);
    void LoadDecorForRoom(RoomReferenceID room, EditableAssetReferenceID asset, int index);

    void LoadMainScene();
    void LoadSwingfall_MiniGame();
    void LoadWorld(SceneReferenceId scene);
    void LoadTrophyScene();
    void LoadPopIt();
    void LoadMiniGame(SceneReferenceId scene);
    void LoadWorldSelectionScene();

    /// Call this in each update in which `asker` has something for the back key to close or leave. Later in
    /// the frame a press runs one action only, that of the topmost asker: the open dialog, else a screen,
    /// else a room. When nobody has asked, it offers to quit the game.
    void CheckBackButtonPress(Component* asker, Action action);
    template <class Asker>
    void CheckBackButtonPress(Asker* asker, void (Asker::*method)()) {
        CheckBackButtonPress(asker, [asker, method] { (asker->*method)(); });
    }
    bool AllowQuit() const;

    /// The main scene has shown its first room, so a rested pet may be woken.
    bool wakeUpCharacter = false;

private:
    struct BackKeyClaim {
        Handle<Component> asker;
        Action action;
    };

    void OnWake() override;
    void OnLateUpdate() override;

    void ActivateRoom();
    void ActivateDialogOnStart();
    void ShowTutorialFor(ModelReferenceId model);
    void BackButtonPressed();

    std::vector<BackKeyClaim> backKeyClaims;
    bool tutorialUIActive = false;
    bool rewardsDialogShown = false;
};

}  // namespace framework
