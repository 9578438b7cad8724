/*
 * Finds room in a texture for each picture and returns its texture coordinates. Small pictures go
 * into cells with a margin, set side by side on shelves that are stacked down a page. The textures
 * sit in a deque, which does not move its elements when it grows at the end, so the pointers in
 * shelves and regions stay valid.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int pageSide = 1024;
constexpr int largestPackedSide = 400;
// With this margin, neighbours never bleed together.
constexpr int margin = Texture::grid;

// Cells are whole multiples of the grid, as patches must be: with a grid of 8, a side of 50 takes
// 56 + 16 = 72.
int CellSide(int pictureSide) {
    return Texture::RoundUpToGrid(pictureSide) + 2 * margin;
}

// The edge pixels are repeated outwards, so that a sprite that fills its rectangle keeps a hard edge.
Bitmap WithMargin(const Bitmap& picture) {
    Bitmap cell(CellSide(picture.width), CellSide(picture.height));
    for (int y = 0; y < cell.height; ++y) {
        const int row = std::clamp(y - margin, 0, picture.height - 1);
        for (int x = 0; x < cell.width; ++x) {
            const int column = std::clamp(x - margin, 0, picture.width - 1);
            std::copy_n(picture.At(column, row), cell.channels, cell.At(x, y));
        }
    }
    return cell;
}

}  // namespace

Sprite::Region SpriteAtlas::Add(const Bitmap& picture) {
    if (std::max(picture.width, picture.height) > largestPackedSide)
        return {.texture = &textures.emplace_back(picture)};

    Shelf& shelf = ShelfFor(CellSide(picture.width), CellSide(picture.height));
    shelf.page->Add({WithMargin(picture), shelf.used, shelf.top});
    const Vec2 topLeft(shelf.used + margin, shelf.top + margin);
    shelf.used += CellSide(picture.width);

    // Texture coordinates run downwards, so the bottom left corner has the larger y.
    return {.texture = shelf.page,
            .bottomLeft = (topLeft + Vec2(0, picture.height)) / Vec2(pageSide),
            .topRight = (topLeft + Vec2(picture.width, 0)) / Vec2(pageSide)};
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
        // A cell must fill more than half of the shelf's height, which limits waste: a shelf of 96
        // takes heights from 56 to 96.
        const bool suitsHeight = height <= shelf.height && 2 * height > shelf.height;
        if (suitsHeight && shelf.used + width <= pageSide) return shelf;
    }
    // Only the last shelf can have free space below it, since new ones go under it or onto a new
    // page.
    if (!shelves.empty()) {
        const Shelf last = shelves.back();
        const int top = last.top + last.height;
        if (top + height <= pageSide) return shelves.emplace_back(last.page, top, height);
    }
    return shelves.emplace_back(&textures.emplace_back(pageSide, 4), 0, height);
}

}  // namespace engine
