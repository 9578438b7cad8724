#pragma once

#include "engine/scene/Component.h"
#include "framework/audio/MusicList.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// The base of an arcade game's controller. On its first frame it starts the game's tune and ties the steps
/// below to the hub's channels; a subclass that overrides OnFirstFrame calls this one's first.
class ArcadeGame : public Component {
protected:
    ArcadeGame(UserInterfaceReferenceId gameScreen, MusicList gameTune)
        : screen(gameScreen), tune(gameTune) {}

    void OnFirstFrame() override;

    virtual void StartGame() = 0;
    virtual void RestartGame() = 0;
    virtual void PauseGame() = 0;
    virtual void UnpauseGame() = 0;
    /// The answers to ShowReviveScreen. After a revival the game closes the continue dialog itself.
    virtual void SuccessfulRevival() {}
    virtual void UnsuccessfulRevival() {}

    void ShowScreen() const;
    static void ShowBanner();
    static void ShowReviveScreen();
    /// Opens the game-over dialog, which credits the coins when it is left.
    static void ShowGameOverDialog(int coins);

private:
    UserInterfaceReferenceId screen;
    MusicList tune;
};

}  // namespace minigames
