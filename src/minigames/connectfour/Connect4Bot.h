#pragma once

#include <optional>
#include <string_view>

#include "minigames/connectfour/Connect4Board.h"

namespace minigames {

/// The opponent in connect-four. It looks one move ahead, and overlooks some of its own diagonals, so that a
/// child can beat it.
class Connect4Bot {
public:
    struct Move {
        Connect4Board::Cell cell;
        /// For the log.
        std::string_view reason;
    };

    /// The move that the first of its rules calls for, if any does.
    static std::optional<Move> ReasonedMove(const Connect4Board& board);
    /// That move, or else a random one. The board must not be full.
    static Move ChooseMove(const Connect4Board& board);
};

}  // namespace minigames
