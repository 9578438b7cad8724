#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "minigames/connectfour/Connect4Bot.h"

namespace minigames {
namespace {

using Side = Connect4Board::Side;
/// The rows that hold tokens, the top one first: `P` for the player's and `B` for the bot's.
using Picture = std::vector<std::string_view>;

Connect4Board BoardOf(const Picture& picture) {
    Connect4Board board;
    for (auto row = picture.rbegin(); row != picture.rend(); ++row) {
        for (int column = 0; column < Connect4Board::boardLength; ++column) {
            if (row->at(column) != '.') board.Drop(column, row->at(column) == 'P' ? Side::Player : Side::Bot);
        }
    }
    return board;
}

TEST(Connect4Test, TheBotFollowsItsRulesInOrder) {
    constexpr int random = -1;
    const struct {
        const char* story;
        Picture picture;
        int column;
    } cases[] = {
        {"wins through a gap in a row, before it blocks", {"P......", "P......", "P..BB.B"}, 5},
        {"takes the leftmost of two wins", {"..BBB.."}, 1},
        {"wins in a row before a column", {"B......", "B......", "BP.BBB."}, 2},
        {"wins in a column, before it blocks", {"......B", "......B", "PPP...B"}, 6},
        {"cannot reach a gap with nothing below it", {"BBB....", "PBP...."}, random},
        {"wins at the top of a rising diagonal", {"....BP.", "...BPB.", "..BPBP."}, 5},
        {"wins at the top of a falling diagonal", {".PB....", ".BPB...", ".PBPB.."}, 1},
        {"overlooks the foot of its rising diagonal", {".....B.", "....BP.", "...BPB.", "...PBP."}, random},
        {"overlooks the foot of its falling diagonal", {".B.....", ".PB....", ".BPB...", ".PBP..."}, random},
        {"blocks a row before a column", {"P......", "P......", "PB.PP.P"}, 5},
        {"blocks a column", {"...P...", "...P...", "...P..."}, 3},
        {"blocks the top of a rising diagonal", {"....PB.", "...PBP.", "..PBPB."}, 5},
        {"blocks the foot of a rising diagonal", {".....P.", "....PB.", "...PBP.", "...BPB."}, 2},
        {"blocks the middle of a falling diagonal", {".P.....", ".BP....", ".PB....", ".BPBP.."}, 3},
        {"blocks an open two on its right", {".PP...."}, 3},
        {"blocks an open two in the leftmost window", {"...PP.."}, 2},
        {"blocks an open two beside its own token", {".B.PP.."}, 5},
        {"leaves a closed two alone", {"BPP...."}, random},
        {"fills the first column that has one place left",
         {"..P...B", "..B...P", "..P...B", "..B...P", "..P...B"},
         2},
    };
    for (const auto& [story, picture, column] : cases) {
        const std::optional<Connect4Bot::Move> move = Connect4Bot::ReasonedMove(BoardOf(picture));
        EXPECT_EQ(move ? move->cell.column : random, column) << story;
    }
}

TEST(Connect4Test, ARandomMoveTakesAnyColumnThatHasRoom) {
    const Connect4Board board = BoardOf({"B.....P", "P.....B", "B.....P", "P.....B", "B.....P", "P.....B"});
    std::set<int> columns;
    for (int draw = 0; draw < 200; ++draw) columns.insert(Connect4Bot::ChooseMove(board).cell.column);
    EXPECT_EQ(columns, (std::set{1, 2, 3, 4, 5}));
}

TEST(Connect4Test, FourInAnyDirectionWin) {
    const struct {
        Picture picture;
        Connect4Board::Line line;
    } cases[] = {
        {{"..BPPPP"}, {{3, 0}, {4, 0}, {5, 0}, {6, 0}}},
        {{"......P", "......P", "......P", "......P", "......B", "......B"},
         {{6, 2}, {6, 3}, {6, 4}, {6, 5}}},
        {{"......P", ".....PB", "....PBB", "...PBBB"}, {{3, 0}, {4, 1}, {5, 2}, {6, 3}}},
        {{"P......", "BP.....", "BBP....", "BBBP..."}, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
    };
    for (const auto& [picture, line] : cases) {
        EXPECT_EQ(BoardOf(picture).WinningLine(Side::Player), line) << picture.back();
        EXPECT_FALSE(BoardOf(picture).WinningLine(Side::Bot)) << picture.back();
    }
}

}  // namespace
}  // namespace minigames
