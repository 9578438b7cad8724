#pragma once

#include <optional>
#include <vector>

namespace minigames {

/// The rules of one level of get-right: a hidden code of colours, and the rows in which it is guessed.
class CodeBoard {
public:
    static constexpr int empty = -1;

    enum class Mark { Absent, Misplaced, Exact };

    struct Level {
        int differentColors;
        int numberOfColorsToGuess;
        int numberOfTries;

        bool operator==(const Level&) const = default;
    };

    static Level LevelAfter(int levelsCompleted);
    static std::vector<int> DrawCode(Level level);

    CodeBoard() = default;
    CodeBoard(std::vector<int> code, int numberOfTries);

    int ActiveRow() const { return activeRow; }
    bool IsOnLastRow() const { return activeRow == numberOfRows - 1; }
    /// The colours in the active row.
    const std::vector<int>& Guess() const { return guess; }
    bool IsRowFull() const;
    bool IsSolved() const { return guess == currentPuzzle; }
    /// One for each cell of the full active row. A colour of the code answers for one cell at most.
    std::vector<Mark> Marks() const;

    /// Fills the first empty cell, and tells which that was.
    std::optional<int> Place(int color);
    /// False when the cell was empty.
    bool Remove(int column);
    void NextRow(bool keepExactCells);

private:
    std::vector<int> currentPuzzle;
    std::vector<int> guess;
    int numberOfRows = 0;
    int activeRow = 0;
};

}  // namespace minigames
