/*
 * Holds the tokens by column and then row, and answers where a token lands and whether a side has
 * four in a line. Drop is the one way to add a token and goes through LandingCell, so columns have
 * no gaps.
 */
#include "minigames/connectfour/Connect4Board.h"

#include <algorithm>

namespace minigames {

std::vector<Connect4Board::Line> Connect4Board::Lines(Direction direction, int length) {
    const int across = direction == Direction::Column ? 0 : 1;
    const int up = direction == Direction::Row ? 0 : direction == Direction::Falling ? -1 : 1;

    std::vector<Line> lines;
    // With length 4, a line that runs across can start in columns 0 to 3, while an upright one can
    // start in all seven.
    for (int column = 0; column + across * (length - 1) < boardLength; ++column) {
        for (int row = 0; row < boardHeight; ++row) {
            const int lastRow = row + up * (length - 1);
            // A falling line of 4 from row 2 would end in row -1 and is skipped; from row 3 it
            // ends in row 0 and fits.
            if (lastRow < 0 || lastRow >= boardHeight) continue;
            Line& line = lines.emplace_back();
            for (int step = 0; step < length; ++step)
                line.push_back({column + across * step, row + up * step});
        }
    }
    return lines;
}

std::optional<Connect4Board::Cell> Connect4Board::LandingCell(int column) const {
    for (int row = 0; row < boardHeight; ++row) {
        if (At({column, row}) == Side::None) return Cell{column, row};
    }
    return std::nullopt;
}

bool Connect4Board::IsFull() const {
    // Without gaps, a filled top cell means a full column.
    return std::ranges::all_of(boardState, [](const auto& column) { return column.back() != Side::None; });
}

// If one token completes two lines, only the first found is returned.
std::optional<Connect4Board::Line> Connect4Board::WinningLine(Side side) const {
    for (const Direction direction :
         {Direction::Row, Direction::Column, Direction::Rising, Direction::Falling}) {
        for (const Line& line : Lines(direction)) {
            if (std::ranges::all_of(line, [&](Cell cell) { return At(cell) == side; })) return line;
        }
    }
    return std::nullopt;
}

std::optional<Connect4Board::Cell> Connect4Board::Drop(int column, Side side) {
    const std::optional<Cell> cell = LandingCell(column);
    if (cell) boardState[cell->column][cell->row] = side;
    return cell;
}

}  // namespace minigames
