#include "minigames/getright/CodeBoard.h"

#include <gtest/gtest.h>

namespace minigames {
namespace {

using enum CodeBoard::Mark;

enum : int { black, red, yellow, orange };

CodeBoard Guessed(const std::vector<int>& code, const std::vector<int>& guess) {
    CodeBoard board(code, 2);
    for (const int color : guess) board.Place(color);
    return board;
}

TEST(CodeBoardTest, EachColourOfTheCodeAnswersForOneCell) {
    const struct {
        std::vector<int> code;
        std::vector<int> guess;
        std::vector<CodeBoard::Mark> marks;
    } cases[] = {
        {{black, black, red}, {red, black, yellow}, {Misplaced, Exact, Absent}},
        {{black, black, red}, {black, red, black}, {Exact, Misplaced, Misplaced}},
        {{red, yellow, red}, {red, red, red}, {Exact, Absent, Exact}},
        {{black, orange, red, yellow}, {red, red, black, black}, {Misplaced, Absent, Misplaced, Absent}},
        {{black, red, yellow}, {yellow, yellow, yellow}, {Absent, Absent, Exact}},
    };
    for (const auto& [code, guess, marks] : cases) EXPECT_EQ(Guessed(code, guess).Marks(), marks);
}

TEST(CodeBoardTest, ExactCellsAreCarriedOverAndTheRestFillsRoundThem) {
    CodeBoard board = Guessed({black, black, red}, {red, black, yellow});
    board.NextRow(true);
    EXPECT_TRUE(board.IsOnLastRow());
    EXPECT_EQ(board.Guess(), (std::vector<int>{CodeBoard::empty, black, CodeBoard::empty}));

    EXPECT_EQ(board.Place(black), 0);
    EXPECT_FALSE(board.Remove(2));
    EXPECT_EQ(board.Place(red), 2);
    EXPECT_TRUE(board.IsSolved());
}

TEST(CodeBoardTest, LevelsGrowHarderUpToTheTwelfth) {
    const std::pair<int, CodeBoard::Level> cases[] = {
        {0, {3, 3, 5}}, {1, {3, 3, 4}}, {3, {3, 4, 4}}, {7, {4, 4, 3}}, {11, {5, 5, 5}}, {40, {5, 5, 4}},
    };
    for (const auto& [completed, level] : cases)
        EXPECT_EQ(CodeBoard::LevelAfter(completed), level) << completed;
}

}  // namespace
}  // namespace minigames
