/*
 * Keeps the state of one code-guessing level, without any display. A level is picked by progress,
 * a code is drawn for it, and the board then fills one row at a time: colours are placed, the full
 * row is marked, and NextRow clears it for another try. Just the active row is stored; earlier
 * ones are not kept.
 */
#include "minigames/getright/CodeBoard.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"

namespace minigames {
namespace {

/// Each holds from so many completed levels on.
constexpr std::pair<int, CodeBoard::Level> levels[] = {
    {0, {3, 3, 5}}, {1, {3, 3, 4}}, {2, {3, 4, 4}},  {4, {4, 4, 4}},
    {6, {4, 4, 3}}, {8, {5, 4, 4}}, {10, {5, 5, 5}}, {12, {5, 5, 4}},
};

}  // namespace

// The table ascends, so the last entry reached wins: 5 completed levels give the entry from 4.
// From 12 on the level stays the same.
CodeBoard::Level CodeBoard::LevelAfter(int levelsCompleted) {
    Level reached{};
    for (const auto& [from, level] : levels) {
        if (levelsCompleted >= from) reached = level;
    }
    return reached;
}

std::vector<int> CodeBoard::DrawCode(Level level) {
    std::vector<int> code(level.numberOfColorsToGuess);
    // The cells are drawn independently, so a colour can occur more than once.
    for (int& color : code) color = engine::Random::Range(0, level.differentColors);
    return code;
}

// The guess takes its size from currentPuzzle, which is declared and so initialised first; code
// has been moved from by then.
CodeBoard::CodeBoard(std::vector<int> code, int numberOfTries)
    : currentPuzzle(std::move(code)), guess(currentPuzzle.size(), empty), numberOfRows(numberOfTries) {}

bool CodeBoard::IsRowFull() const {
    return std::ranges::find(guess, empty) == guess.end();
}

// Exact cells are settled first, so that they use up their colours before misplaced ones are
// sought. For the code 1 1 2 and the guess 1 0 1, column 0 is exact and leaves 1 and 2 unmatched;
// column 1 finds no 0, and column 2 takes the remaining 1 as misplaced.
std::vector<CodeBoard::Mark> CodeBoard::Marks() const {
    std::vector<Mark> marks(guess.size(), Mark::Absent);
    std::vector<int> unmatched;
    for (size_t column = 0; column < guess.size(); ++column) {
        if (guess[column] == currentPuzzle[column]) {
            marks[column] = Mark::Exact;
        } else {
            unmatched.push_back(currentPuzzle[column]);
        }
    }
    for (size_t column = 0; column < guess.size(); ++column) {
        const auto match = std::ranges::find(unmatched, guess[column]);
        if (marks[column] == Mark::Exact || match == unmatched.end()) continue;
        marks[column] = Mark::Misplaced;
        unmatched.erase(match);
    }
    return marks;
}

std::optional<int> CodeBoard::Place(int color) {
    const auto cell = std::ranges::find(guess, empty);
    if (cell == guess.end()) return std::nullopt;
    *cell = color;
    return static_cast<int>(cell - guess.begin());
}

bool CodeBoard::Remove(int column) {
    // A column outside the row makes at() throw.
    return std::exchange(guess.at(column), empty) != empty;
}

void CodeBoard::NextRow(bool keepExactCells) {
    ++activeRow;
    for (size_t column = 0; column < guess.size(); ++column) {
        if (!keepExactCells || guess[column] != currentPuzzle[column]) guess[column] = empty;
    }
}

}  // namespace minigames
