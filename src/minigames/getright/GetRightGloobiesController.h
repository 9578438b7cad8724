#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "minigames/framework/ArcadeGame.h"
#include "minigames/getright/CodeBoard.h"

namespace engine {
class Animator;
class Template;
}  // namespace engine

namespace minigames {

class ColorButton;

/// Runs get-right, in which the player guesses a hidden row of Gloobies: builds each level's board, takes the
/// taps, has full rows marked, and ends the game when the rows run out.
class GetRightGloobiesController : public ArcadeGame {
public:
    static inline Handle<GetRightGloobiesController> instance;

    static void Describe(Schema<GetRightGloobiesController>& schema);

    GetRightGloobiesController()
        : ArcadeGame(UserInterfaceReferenceId::MiniGamesGetItRightUI, MusicList::Get_It_Right_Loop) {}

    void ColorClicked(ColorButton& colorButton);
    /// Ends the game at once, for a button of the content.
    void CheckAndEndGame() { ShowGameOver(); }

private:
    void OnWake() override { instance = this; }

    void StartGame() override;
    void RestartGame() override { StartGame(); }
    void PauseGame() override { paused = true; }
    void UnpauseGame() override;
    void SuccessfulRevival() override { ShowScreen(); }
    void UnsuccessfulRevival() override { ShowGameOver(); }

    void GenerateLevel(CodeBoard::Level level);
    Sequence GenerateInTime(CodeBoard::Level level);
    void SetBlockClick(bool block);

    void PlaceColor(ColorButton& paletteItem);
    void CompleteRow(Vec3 palettePosition);
    void OpenNextRow(Vec3 palettePosition);
    Sequence MarkAnswer(Handle<Object> row, std::vector<CodeBoard::Mark> marks);
    void LevelCompleted();
    void ShowGameOver();
    void ClearMarks() const;

    Object& ActiveRow() const { return *rows.at(board.ActiveRow()); }

    Handle<Object> boardHolder;
    Asset<Template> singleLineTemplate;
    /// Points at the row that is being filled.
    Handle<Object> rowMarker;
    /// Looks on, with the triggers "Move", "Win" and "Lose".
    Handle<Animator> mascot;
    /// Holds whatever marks the content keeps apart from the cells; emptied at each level and game over.
    Handle<Object> marksHolder;
    bool pasteToNextRow = true;

    CodeBoard board;
    std::vector<Handle<Object>> rows;
    int levelsCompleted = 0;
    /// There is no row to fill: the game has not begun or is over, or the board is being built or is solved.
    bool blockClick = true;
    bool paused = false;
};

}  // namespace minigames
