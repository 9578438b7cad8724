#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// The hub of an arcade game's scene. The intro, the pause button and the dialogs speak to the game through
/// its channels, and it leads back to the house.
class MiniGamesController : public Component {
public:
    static inline Handle<MiniGamesController> instance;
    /// The coins of this round, until the game-over dialog credits them.
    static inline int coinsRewardAmount = 0;

    static bool IsReviveReady();
    /// Whether the video that doubles a round's coins is loaded.
    static bool IsDoubleRevReady();

    void QuitMiniGame();

    Channel<> introButtonClicked;
    Channel<> pauseButtonClicked;
    Channel<> unpauseButtonClicked;
    Channel<> successfulRevival;
    Channel<> unsuccessfulRevival;
    Channel<> gameOverDialogRestartButtonClicked;
    Channel<> gameOverDialogDoubleRewardButtonClicked;
    Channel<> quitButtonClicked;

private:
    void OnWake() override { instance = this; }
    void OnFirstFrame() override;
    void OnDisable() override;

    Sequence WaitForDialogAnimation();
};

}  // namespace minigames
