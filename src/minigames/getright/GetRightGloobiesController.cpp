/*
 * Runs the game from level to level, keeping the rules in `board` and the visible rows in `rows`,
 * where the board's active row is the index. A tap enters through ColorClicked, which changes the
 * board first and then the matching cell. A full row goes on to CompleteRow, which leads to the
 * next level, to game over or to the next row. Building and marking run as sequences beside this,
 * and `blockClick` keeps taps out while there is no row to fill.
 */
#include "minigames/getright/GetRightGloobiesController.h"

#include <array>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Template.h"
#include "framework/audio/AudioManager.h"
#include "minigames/getright/BottomHolder.h"
#include "minigames/getright/ColorButton.h"
#include "minigames/getright/GetItRightSingleField.h"
#include "minigames/getright/LineHolder.h"

namespace minigames {
namespace {

const ComponentRegistration<GetRightGloobiesController> registration;

constexpr int coinsPerLevel = 2;
constexpr float buildingDelaySeconds = 1;
constexpr float secondsPerRow = 0.1f;
/// The last Gloobie of the row lands meanwhile.
constexpr float markingDelaySeconds = 0.6f;
constexpr float solvedSeconds = 1;
constexpr float markerSeconds = 0.4f;

constexpr std::array voices = {
    SoundList::Get_It_Right_Click_Black_Character,  SoundList::Get_It_Right_Click_Red_Character,
    SoundList::Get_It_Right_Click_Yellow_Character, SoundList::Get_It_Right_Click_Orange_Character,
    SoundList::Get_It_Right_Click_Blue_Character,
};

// Row 0 lies at z = 2 and later rows follow towards smaller z, so row 4 lies at z = 1.
Vec3 RowPosition(int row) {
    return {0, 0, 2 - 0.25f * static_cast<float>(row)};
}

Handle<GetItRightSingleField> FieldOf(const Object& row, int column) {
    return row.Child(column).Get<GetItRightSingleField>();
}

}  // namespace

void GetRightGloobiesController::Describe(Schema<GetRightGloobiesController>& schema) {
    schema.Required("boardHolder", &GetRightGloobiesController::boardHolder);
    schema.Required("singleLineTemplate", &GetRightGloobiesController::singleLineTemplate);
    schema.Required("rowMarker", &GetRightGloobiesController::rowMarker);
    schema.Required("mascot", &GetRightGloobiesController::mascot);
    schema.Field("pasteToNextRow", &GetRightGloobiesController::pasteToNextRow);
    schema.Field("marksHolder", &GetRightGloobiesController::marksHolder);
    schema.Operation("CheckAndEndGame", &GetRightGloobiesController::CheckAndEndGame);
    // Nothing in get-right offers a revival unless the content asks for one.
    schema.Operation("ShowReviveScreen", [](GetRightGloobiesController&) { ShowReviveScreen(); });
}

void GetRightGloobiesController::StartGame() {
    ShowScreen();
    paused = false;
    GenerateLevel(CodeBoard::LevelAfter(0));
    ShowBanner();
}

void GetRightGloobiesController::UnpauseGame() {
    paused = false;
    ShowScreen();
}

void GetRightGloobiesController::GenerateLevel(CodeBoard::Level level) {
    // The old rows leave the list at once but live on until they have slid out and destroyed
    // themselves. Their delays stagger them: the row with sibling index 3 starts to leave after
    // 0.3 seconds.
    for (const Handle<Object>& row : std::exchange(rows, {})) {
        row->Get<LineHolder>()->HideChildren(secondsPerRow * static_cast<float>(row->SiblingIndex()));
    }
    ClearMarks();
    board = CodeBoard(CodeBoard::DrawCode(level), level.numberOfTries);
    BottomHolder::instance->SetUpChildren(level.differentColors);
    Start(GenerateInTime(level));
}

Sequence GetRightGloobiesController::GenerateInTime(CodeBoard::Level level) {
    // Taps stay blocked until the last row stands. ActiveRow looks up `rows` with at(), which
    // throws for a row that has not been added yet.
    SetBlockClick(true);
    co_await Seconds(buildingDelaySeconds);
    for (int index = 0; index < level.numberOfTries; ++index) {
        Object& row = singleLineTemplate->Instantiate(boardHolder);
        row.SetPosition(RowPosition(index));
        row.Get<LineHolder>()->SetUpChildren(level.numberOfColorsToGuess);
        // Rows are added in board order, since the board's row number is used as the index into
        // this list.
        rows.emplace_back(&row);
        co_await Seconds(secondsPerRow);
    }
    rowMarker->SetPosition(RowPosition(0));
    SetBlockClick(false);
}

void GetRightGloobiesController::SetBlockClick(bool block) {
    blockClick = block;
    rowMarker->SetActive(!block);
}

void GetRightGloobiesController::ColorClicked(ColorButton& colorButton) {
    if (blockClick || paused) return;
    // A palette button places its colour, while a button in a cell takes the Gloobie out of its
    // column. The cell is changed only if the board agrees to the removal.
    if (colorButton.buttonType == ColorButtonType::LowerMenu) {
        PlaceColor(colorButton);
    } else if (board.Remove(colorButton.column)) {
        FieldOf(ActiveRow(), colorButton.column)->Disable();
    }
}

void GetRightGloobiesController::PlaceColor(ColorButton& paletteItem) {
    // The voice and the jump come before the board is asked, so the palette also answers a tap
    // that places nothing. A colour index outside the table of voices makes at() throw.
    PlaySound(voices.at(paletteItem.colorIndex));
    paletteItem.Jump();

    const std::optional<int> column = board.Place(paletteItem.colorIndex);
    if (!column) return;
    // The tapped Gloobie's place is passed on through CompleteRow, because OpenNextRow uses it as
    // the starting point for its own flights.
    const Vec3 palettePosition = paletteItem.GetGloobiesPosition();
    FieldOf(ActiveRow(), *column)->EnableWithIndex(paletteItem.colorIndex, palettePosition);
    if (board.IsRowFull()) CompleteRow(palettePosition);
}

void GetRightGloobiesController::CompleteRow(Vec3 palettePosition) {
    for (const Handle<ColorButton>& cell : ActiveRow().GetAllInChildren<ColorButton>()) cell->Disable();
    // The row and its marks are fixed now and handed over by value. OpenNextRow moves the board on
    // before the marking delay has passed, so reading them later would give the wrong row.
    Start(MarkAnswer(&ActiveRow(), board.Marks()));

    // Solving is tested before the last row, so a right guess on the last try still wins the
    // level.
    if (board.IsSolved()) {
        // Keeps further taps away from the solved row while the mascot celebrates. GenerateInTime
        // lifts the block when the next board is ready.
        SetBlockClick(true);
        mascot->SetTrigger("Win");
        CallAfter(solvedSeconds, [this] { LevelCompleted(); });
    } else if (board.IsOnLastRow()) {
        ShowGameOver();
    } else {
        OpenNextRow(palettePosition);
    }
}

void GetRightGloobiesController::OpenNextRow(Vec3 palettePosition) {
    board.NextRow(pasteToNextRow);
    // Whatever colours NextRow leaves in the guess fly in from the palette as if they had just
    // been tapped; empty columns are passed over.
    for (int column = 0; std::cmp_less(column, board.Guess().size()); ++column) {
        const int color = board.Guess()[column];
        if (color != CodeBoard::empty) FieldOf(ActiveRow(), column)->EnableWithIndex(color, palettePosition);
    }
    Tween::Move(rowMarker, RowPosition(board.ActiveRow()), markerSeconds);
    mascot->SetTrigger("Move");
}

Sequence GetRightGloobiesController::MarkAnswer(Handle<Object> row, std::vector<CodeBoard::Mark> marks) {
    co_await Seconds(markingDelaySeconds);
    for (int column = 0; std::cmp_less(column, marks.size()); ++column)
        FieldOf(*row, column)->Mark(marks[column]);
}

void GetRightGloobiesController::LevelCompleted() {
    PlaySound(SoundList::Get_It_Right_Next_Level);
    // The count goes up before it is used: after the first solved level, the next one is
    // LevelAfter(1).
    GenerateLevel(CodeBoard::LevelAfter(++levelsCompleted));
}

void GetRightGloobiesController::ShowGameOver() {
    SetBlockClick(true);
    // A quick player has more than one row waiting for its marks.
    StopAllSequences();
    // The sequences must have stopped before this, as a waiting MarkAnswer would otherwise reach
    // for the cells of a destroyed row. Unlike in GenerateLevel, the rows go at once, without
    // sliding out.
    for (const Handle<Object>& row : std::exchange(rows, {})) row->DestroyNow();
    ClearMarks();
    mascot->SetTrigger("Lose");
    // Three solved levels earn 6 coins. Taking the count also resets it, which StartGame relies
    // on, as it does not clear it itself.
    ShowGameOverDialog(coinsPerLevel * std::exchange(levelsCompleted, 0));
}

void GetRightGloobiesController::ClearMarks() const {
    if (!marksHolder) return;
    for (const Handle<Object>& mark : marksHolder->Children()) mark->DestroyNow();
}

}  // namespace minigames
