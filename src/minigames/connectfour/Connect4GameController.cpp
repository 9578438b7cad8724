/*
 * Drives a game from touch to result. The columns' touch areas call SelectColumn and PlayerDrop,
 * and both sides' tokens then pass through DropInColumn, which updates the board, creates the
 * visible token and decides whether the game ends or the turn changes. The rules live in the
 * board, while tokenMatrix mirrors it with the objects in the scene, so the two must be filled and
 * cleared together. The blocking collider marks whose turn it is: it goes up before the player's
 * token drops and comes down when the bot's has dropped without ending the game.
 */
#include "minigames/connectfour/Connect4GameController.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Chance.h"
#include "framework/localization/ScriptableTextContainer.h"
#include "minigames/connectfour/Connect4Bot.h"
#include "minigames/connectfour/MovingToken.h"

namespace minigames {
namespace {

const ComponentRegistration<Connect4GameController> registration;

constexpr int coinsForWin = 10;
constexpr int playerStartsPercent = 50;
constexpr float thinkingSeconds = 1;
constexpr float dropSoundDelaySeconds = 0.1f;
constexpr float gameOverDelaySeconds = 1;
constexpr float drawSeconds = 1.5f;

// The view opens up on a narrow screen, so that the board's sides stay in it.
constexpr float narrowAspect = 0.367f;
constexpr float narrowFieldOfView = 37.84996f;
constexpr float wideAspect = 0.5625f;
constexpr float wideFieldOfView = 30;

}  // namespace

void Connect4GameController::Describe(Schema<Connect4GameController>& schema) {
    schema.Required("spawnPositions", &Connect4GameController::spawnPositions);
    schema.Required("positionsHolder", &Connect4GameController::positionsHolder);
    schema.Required("tokensHolder", &Connect4GameController::tokensHolder);
    schema.Required("playerToken", &Connect4GameController::playerToken);
    schema.Required("botToken", &Connect4GameController::botToken);
    schema.Required("playerDummyToken", &Connect4GameController::playerDummyToken);
    schema.Required("gameplayCamera", &Connect4GameController::gameplayCamera);
    schema.Required("blockingCollider", &Connect4GameController::blockingCollider);
    schema.Required("pauseBlocker", &Connect4GameController::pauseBlocker);
    schema.Required("messageAnimator", &Connect4GameController::messageAnimator);
    schema.Required("messageText", &Connect4GameController::messageText);
    schema.Required("playerMascot", &Connect4GameController::playerMascot);
    schema.Required("botMascot", &Connect4GameController::botMascot);
    schema.Field("dummySpeed", &Connect4GameController::dummySpeed);
}

void Connect4GameController::OnFirstFrame() {
    ArcadeGame::OnFirstFrame();
    SetCamera();
}

void Connect4GameController::SetCamera() {
    const float aspect = Screen::Width() / Screen::Height();
    Log::Info("ratio: {}", aspect);
    // The wider the screen, the smaller the angle: halfway between the two aspects, at about
    // 0.465, the field of view is about 33.9.
    gameplayCamera->fieldOfView =
        Lerp(narrowFieldOfView, wideFieldOfView, InverseLerp(narrowAspect, wideAspect, aspect));
}

void Connect4GameController::OnUpdate() {
    // Scaling by the frame time keeps the ghost's speed the same at any frame rate. It glides to
    // the column that SelectColumn chose last.
    playerDummyToken->SetPosition(
        MoveTowards(playerDummyToken->Position(), dummyTarget, dummySpeed * Time::Delta()));
}

void Connect4GameController::StartGame() {
    // The player has the first turn here; the draw for it is made in ResetGameplay.
    blockingCollider->SetActive(false);
    ShowScreen();
    ShowBanner();
}

void Connect4GameController::RestartGame() {
    // The game-over dialog may have replaced the pause dialog, which then was never answered.
    pauseBlocker->SetActive(false);
    ResetGameplay();
}

void Connect4GameController::PauseGame() {
    // A separate collider from the one for turns, so that resuming during the bot's turn doesn't
    // let the player move.
    pauseBlocker->SetActive(true);
}

void Connect4GameController::UnpauseGame() {
    pauseBlocker->SetActive(false);
    ShowScreen();
}

void Connect4GameController::ResetGameplay() {
    ShowScreen();
    // A bot move still waiting was chosen for the old board and would otherwise drop into the new
    // game.
    pendingBotMove.Stop();
    for (const Handle<Object>& token : tokensHolder->Children()) token->DestroyNow();
    // These handles point to the tokens just destroyed, so they go together with the board's
    // state.
    tokenMatrix = {};
    board = {};

    const bool playerStarts = Chance(playerStartsPercent);
    blockingCollider->SetActive(!playerStarts);
    // The blocking collider stays up through the bot's opening move, and DropInColumn takes it
    // down afterwards.
    if (!playerStarts) BotPlay();
}

void Connect4GameController::SelectColumn(int column) {
    // A full column selects nothing and hides the ghost, so letting go there drops no token.
    selectedColumn = board.LandingCell(column) ? std::optional(column) : std::nullopt;
    playerDummyToken->SetActive(selectedColumn.has_value());
    if (!selectedColumn) return;

    dummyTarget = spawnPositions.at(column)->Position();
    // On the first open column of a touch the ghost jumps into place instead of gliding over from
    // where the last touch left it.
    if (std::exchange(firstDummy, false)) playerDummyToken->SetPosition(dummyTarget);
}

void Connect4GameController::PlayerDrop() {
    playerDummyToken->SetActive(false);
    // Reset before the check below, so that a release over a full column also makes the next touch
    // start afresh.
    firstDummy = true;
    if (!selectedColumn) return;

    // Must come before the drop, which may start the bot's turn or end the game; in either case
    // the player has to stay locked out.
    blockingCollider->SetActive(true);
    DropInColumn(*selectedColumn, Side::Player);
}

void Connect4GameController::BotPlay() {
    const Connect4Bot::Move move = Connect4Bot::ChooseMove(board);
    Log::Info("bot {} {} {}", move.reason, move.cell.column, move.cell.row);
    // The move is already chosen and only the drop waits. The handle is kept so that ResetGameplay
    // can stop it.
    pendingBotMove = Start(LateBotMove(move.cell.column));
}

Sequence Connect4GameController::LateBotMove(int column) {
    co_await Seconds(thinkingSeconds);
    DropInColumn(column, Side::Bot);
}

void Connect4GameController::DropInColumn(int column, Side side) {
    const std::optional<Connect4Board::Cell> cell = board.Drop(column, side);
    if (!cell) return;
    CreateToken(*cell, side);

    // A win is checked before a full board, since the last free cell can complete a line. The
    // token must exist by now, because Win outlines it through tokenMatrix.
    if (const std::optional<Connect4Board::Line> line = board.WinningLine(side)) return Win(side, *line);
    MascotOf(side)->SetTrigger("Move");
    if (board.IsFull()) {
        ShowResult("Connect4Draw");
        // A draw leads straight to a new game without the game-over dialog. The blocking collider
        // is still up, whichever side dropped last.
        CallAfter(drawSeconds, [this] { ResetGameplay(); });
    } else if (side == Side::Player) {
        BotPlay();
    } else {
        blockingCollider->SetActive(false);
    }
}

void Connect4GameController::CreateToken(Connect4Board::Cell cell, Side side) {
    const bool isPlayers = side == Side::Player;
    Object& object = (isPlayers ? playerToken : botToken)->Instantiate(tokensHolder);
    object.SetPosition(spawnPositions.at(cell.column)->Position());

    const Handle<MovingToken> token = object.Get<MovingToken>();
    // The holder is ordered by row and then column, the reverse of tokenMatrix and the board.
    token->MoveToPosition(positionsHolder->Child(cell.row).Child(cell.column).Position());
    tokenMatrix[cell.column][cell.row] = token;

    const SoundList sound = isPlayers ? SoundList::Connect_4_Yellow_Insert : SoundList::Connect_4_Red_Insert;
    // The sound is captured by value, as the call runs after this method has returned.
    CallAfter(dropSoundDelaySeconds, [sound] { PlaySound(sound); });
}

void Connect4GameController::Win(Side winner, const Connect4Board::Line& line) {
    for (const Connect4Board::Cell cell : line) tokenMatrix[cell.column][cell.row]->EnableOutline();

    const bool playerWon = winner == Side::Player;
    playerMascot->SetTrigger(playerWon ? "Win" : "Lose");
    botMascot->SetTrigger(playerWon ? "Lose" : "Win");
    ShowResult(playerWon ? "Connect4Won" : "Connect4Lost");
    // The delay leaves the outlined line in view before the dialog. The player gets 10 coins for a
    // win and 0 for a loss.
    CallAfter(gameOverDelaySeconds, [playerWon] { ShowGameOverDialog(playerWon ? coinsForWin : 0); });
}

void Connect4GameController::ShowResult(std::string_view textName) {
    messageText->SetText(Localized(textName));
    messageAnimator->SetTrigger("AnimateText");
    PlaySound(SoundList::Connect_4_End_Game);
}

}  // namespace minigames
