#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "minigames/connectfour/Connect4Board.h"
#include "minigames/framework/ArcadeGame.h"

namespace engine {
class Animator;
class Camera;
class Template;
class Text;
}  // namespace engine

namespace minigames {

class MovingToken;

/// Runs connect-four: the ghost token that follows the finger, the turns, and the end of a game. Two
/// colliders in front of the columns keep the finger off them when it is not the player's turn, and in a
/// pause.
class Connect4GameController : public ArcadeGame {
public:
    static inline Handle<Connect4GameController> instance;

    static void Describe(Schema<Connect4GameController>& schema);

    Connect4GameController()
        : ArcadeGame(UserInterfaceReferenceId::MiniGamesConnect4UI, MusicList::Connect_4_Loop) {}

    void MouseDownCalled() { isDown = true; }
    void MouseUpCalled() { isDown = false; }
    bool IsDown() const { return isDown; }
    void SelectColumn(int column);
    void PlayerDrop();

private:
    using Side = Connect4Board::Side;

    void OnWake() override { instance = this; }
    void OnFirstFrame() override;
    void OnUpdate() override;

    void StartGame() override;
    void RestartGame() override;
    void PauseGame() override;
    void UnpauseGame() override;

    void SetCamera();
    void ResetGameplay();
    void BotPlay();
    Sequence LateBotMove(int column);
    void DropInColumn(int column, Side side);
    void CreateToken(Connect4Board::Cell cell, Side side);
    void Win(Side winner, const Connect4Board::Line& line);
    void ShowResult(std::string_view textName);
    Handle<Animator> MascotOf(Side side) const { return side == Side::Player ? playerMascot : botMascot; }

    std::vector<Handle<Object>> spawnPositions;
    /// A child for each row, with a child for each of its cells.
    Handle<Object> positionsHolder;
    Handle<Object> tokensHolder;
    Asset<Template> playerToken;
    Asset<Template> botToken;
    Handle<Object> playerDummyToken;
    Handle<Camera> gameplayCamera;
    Handle<Object> blockingCollider;
    Handle<Object> pauseBlocker;
    Handle<Animator> messageAnimator;
    Handle<Text> messageText;
    /// The two who sit at the board, with the triggers "Move", "Win" and "Lose".
    Handle<Animator> playerMascot;
    Handle<Animator> botMascot;
    /// In units a second.
    float dummySpeed = 10;

    Connect4Board board;
    std::array<std::array<Handle<MovingToken>, Connect4Board::boardHeight>, Connect4Board::boardLength>
        tokenMatrix;
    SequenceHandle pendingBotMove;
    /// None while the finger is on a full column.
    std::optional<int> selectedColumn;
    Vec3 dummyTarget{0};
    bool firstDummy = true;
    bool isDown = false;
};

}  // namespace minigames
