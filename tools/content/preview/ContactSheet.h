#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

/// Pictures in a grid, each with its label underneath.
class ContactSheet {
public:
    /// The label has up to two lines, of which the second is smaller.
    void Add(Bitmap picture, std::string label);

    /// With 0 columns the sheet comes out a little wider than it is high. A lone picture gets no label.
    Bitmap Compose(int columns) const;

private:
    struct Cell {
        Bitmap picture;
        std::string label;
    };

    /// Centres the picture in a cell of the given size at (`left`, `top`), with its label below.
    static void DrawCell(Bitmap& sheet, const Cell& cell, int left, int top, int width, int height);

    std::vector<Cell> cells;
};

}  // namespace engine
