/*
 * Chooses the bot's move by laying patterns over the lines of the board. ReasonedMove tries the
 * rules from top to bottom, then looks for a column with one cell left, and ChooseMove falls back
 * on chance when neither gives a move. Nothing is kept between calls; the board alone decides.
 */
#include "minigames/connectfour/Connect4Bot.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

namespace minigames {
namespace {

using Cell = Connect4Board::Cell;
using Side = Connect4Board::Side;
using enum Connect4Board::Direction;

/// In a pattern `B` is a token of the bot, `P` one of the player and `.` an empty cell. `*` is the cell to
/// play, which a dropped token must be able to reach.
struct Rule {
    std::string_view reason;
    Connect4Board::Direction direction;
    // Needs at least one entry, all of the same length and each with a `*`: Apply takes the length
    // from the first and plays where the `*` stands.
    std::vector<std::string_view> patterns;
};

// The order is the priority, so the bot completes its own four before it blocks the player's.
const Rule rules[] = {
    {"win", Row, {"*BBB", "B*BB", "BB*B", "BBB*"}},
    {"win", Column, {"BBB*"}},
    {"win", Rising, {"BBB*"}},
    {"win", Falling, {"*BBB"}},
    {"denied win", Row, {"*PPP", "P*PP", "PP*P", "PPP*"}},
    {"denied win", Column, {"PPP*"}},
    {"denied win", Rising, {"*PPP", "P*PP", "PP*P", "PPP*"}},
    {"denied win", Falling, {"*PPP", "P*PP", "PP*P", "PPP*"}},
    {"denied win special", Row, {".PP*.", ".*PP."}},
};

bool Fits(const Connect4Board& board, Cell cell, char symbol) {
    switch (symbol) {
        case 'B': return board.At(cell) == Side::Bot;
        // The `*` cell must be the next to fill in its column, whereas a `.` cell may still have
        // empty cells below it.
        case 'P': return board.At(cell) == Side::Player;
        case '*': return board.IsPlayable(cell);
        default: return board.At(cell) == Side::None;
    }
}

std::optional<Cell> Apply(const Rule& rule, const Connect4Board& board) {
    const auto fits = [&](Cell cell, char symbol) { return Fits(board, cell, symbol); };
    // The five-cell patterns get lines of five, which can start in columns 0 to 2.
    const int length = static_cast<int>(rule.patterns.front().size());
    for (const Connect4Board::Line& line : Connect4Board::Lines(rule.direction, length)) {
        for (const std::string_view pattern : rule.patterns) {
            // The position in the pattern is also the position in the line: `B*BB` on a row
            // starting at column 2 plays column 3.
            if (std::ranges::equal(line, pattern, fits)) return line[pattern.find('*')];
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Connect4Bot::Move> Connect4Bot::ReasonedMove(const Connect4Board& board) {
    for (const Rule& rule : rules) {
        if (const std::optional<Cell> cell = Apply(rule, board)) return Move{*cell, rule.reason};
    }
    for (int column = 0; column < Connect4Board::boardLength; ++column) {
        // Row 5 is playable only once the five cells below it are filled. The leftmost such column
        // is taken.
        const Cell top{column, Connect4Board::boardHeight - 1};
        if (board.IsPlayable(top)) return Move{top, "custom move"};
    }
    return std::nullopt;
}

Connect4Bot::Move Connect4Bot::ChooseMove(const Connect4Board& board) {
    if (const std::optional<Move> move = ReasonedMove(board)) return *move;
    // Full columns give no cell and are drawn again, so the loop ends only if some column has
    // room.
    std::optional<Cell> cell;
    while (!cell) cell = board.LandingCell(engine::Random::Range(0, Connect4Board::boardLength));
    return {*cell, "random move"};
}

}  // namespace minigames
