/*
 * Lays pictures out in a grid of equal cells, as large as the widest and the highest picture need,
 * and writes labels under them with FreeType. Add only collects, and Compose does the work: it
 * settles the columns, fills the sheet with the background colour, and has each cell drawn in
 * reading order. As Compose changes nothing in the sheet object, it can be called again, with
 * other columns or after more pictures.
 */
#include "content/preview/ContactSheet.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/text/Fonts.h"

namespace engine {

namespace {

constexpr int gap = 4;
// Has to hold both lines of the label, whose baselines DrawCell puts 18 and 35 pixels below the
// picture.
constexpr int labelHeight = 40;
constexpr std::uint8_t paper[] = {0x2B, 0x21, 0x38, 0xFF};

/// Writes one line of ASCII in white, cut off at `right`.
void Print(Bitmap& sheet, std::string_view text, int fontSize, int left, int right, int baseline) {
    FT_Face font = Fonts::Open(Face::Rounded);
    FT_Set_Pixel_Sizes(font, 0, fontSize);
    for (const unsigned char letter : text) {
        // A letter that cannot be loaded is left out and takes up no room.
        if (FT_Load_Char(font, letter, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlotRec& glyph = *font->glyph;
        const int glyphLeft = left + glyph.bitmap_left;
        // The line ends before the first letter that would cross the edge, so no letter is cut in
        // half.
        if (glyphLeft + static_cast<int>(glyph.bitmap.width) > right) return;

        for (int y = 0; y < static_cast<int>(glyph.bitmap.rows); ++y) {
            for (int x = 0; x < static_cast<int>(glyph.bitmap.width); ++x) {
                const int coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
                std::uint8_t* pixel = sheet.At(glyphLeft + x, baseline - glyph.bitmap_top + y);
                // Moves the colour towards white by the letter's coverage: 43 at coverage 128
                // gains 212 * 128 / 255 = 106 and becomes 149. The fourth channel stays as it is.
                for (int channel = 0; channel < 3; ++channel)
                    pixel[channel] += (255 - pixel[channel]) * coverage / 255;
            }
        }
        // FreeType gives the advance in 64ths of a pixel.
        left += static_cast<int>(glyph.advance.x / 64);
    }
}

/// The most columns, up to a pleasing shape, that leave no row nearly empty.
int ColumnsFor(int count, int cellWidth, int cellHeight) {
    constexpr double sheetAspect = 1.4;
    // With count / rows columns, the sheet has the wanted shape when rows squared is count * width
    // / (aspect * height). Ten cells of 280 by 200 give the root of 10, about 3.2, so 3 rows and
    // (10 + 2) / 3 = 4 columns.
    const double idealRows = std::sqrt(count * cellWidth / (sheetAspect * cellHeight));
    const int rows = std::max(1, static_cast<int>(std::lround(idealRows)));
    return (count + rows - 1) / rows;
}

}  // namespace

void ContactSheet::Add(Bitmap picture, std::string label) {
    cells.push_back({std::move(picture), std::move(label)});
}

Bitmap ContactSheet::Compose(int columns) const {
    if (cells.empty()) throw std::runtime_error("there is nothing to show");
    if (cells.size() == 1) return cells.front().picture;

    int width = 0;
    int height = 0;
    for (const Cell& cell : cells) {
        width = std::max(width, cell.picture.width);
        height = std::max(height, cell.picture.height);
    }
    const int count = static_cast<int>(cells.size());
    // More columns than pictures would leave empty ones, so the number is capped. Zero or less
    // leaves the choice to ColumnsFor, which has to know the cell with its label.
    columns = columns > 0 ? std::min(columns, count) : ColumnsFor(count, width, height + labelHeight);
    const int rows = (count + columns - 1) / columns;

    // There is a gap before the first cell and one after each, hence the extra one in both
    // directions.
    Bitmap sheet(gap + columns * (width + gap), gap + rows * (height + labelHeight + gap));
    for (std::size_t index = 0; index < sheet.bytes.size(); ++index) sheet.bytes[index] = paper[index % 4];
    for (int index = 0; index < count; ++index) {
        const int left = gap + index % columns * (width + gap);
        const int top = gap + index / columns * (height + labelHeight + gap);
        DrawCell(sheet, cells[index], left, top, width, height);
    }
    return sheet;
}

void ContactSheet::DrawCell(Bitmap& sheet, const Cell& cell, int left, int top, int width, int height) {
    const auto& [picture, label] = cell;
    sheet.Paste(picture, left + (width - picture.width) / 2, top + (height - picture.height) / 2);
    // Without a line break, find answers npos, and the whole label becomes the first line.
    const std::size_t lineEnd = std::min(label.find('\n'), label.size());
    Print(sheet, label.substr(0, lineEnd), 16, left + gap, left + width, top + height + 18);
    // The start is held to the label's length, as substr throws beyond it. A label of one line
    // thus gets an empty second one.
    Print(sheet, label.substr(std::min(lineEnd + 1, label.size())), 13, left + gap, left + width,
          top + height + 35);
}

}  // namespace engine
