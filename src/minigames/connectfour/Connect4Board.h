#pragma once

#include <array>
#include <optional>
#include <vector>

namespace minigames {

/// The tokens of a game of connect-four. Row 0 is the bottom.
class Connect4Board {
public:
    static constexpr int boardLength = 7;
    static constexpr int boardHeight = 6;

    enum class Side { None, Player, Bot };
    enum class Direction { Row, Column, Rising, Falling };

    struct Cell {
        int column;
        int row;

        bool operator==(const Cell&) const = default;
    };
    /// Cells in a straight line, from the left or, in a column, from the bottom.
    using Line = std::vector<Cell>;

    /// All lines of that length, ordered by their first column and then by row.
    static std::vector<Line> Lines(Direction direction, int length = 4);

    Side At(Cell cell) const { return boardState[cell.column][cell.row]; }
    /// Where a token dropped into the column comes to rest; none when it is full.
    std::optional<Cell> LandingCell(int column) const;
    bool IsPlayable(Cell cell) const { return LandingCell(cell.column) == cell; }
    bool IsFull() const;
    std::optional<Line> WinningLine(Side side) const;

    std::optional<Cell> Drop(int column, Side side);

private:
    std::array<std::array<Side, boardHeight>, boardLength> boardState{};
};

}  // namespace minigames
