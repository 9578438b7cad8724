/*
 * Renders glyphs through FreeType, optionally thickens them, and packs the coverage into shared
 * texture pages. Glyph rounds a request to a raster size and a growth step and looks that key up
 * in a map; a new key is rendered, padded, grown and passed to Add. Add puts the picture on the
 * current shelf of the newest page and returns its texture coordinates with its corners in ems.
 * Pages stay as long as the atlas does, which keeps the stamps' raw texture pointers valid.
 */
#include "engine/text/CoverageAtlas.h"

#include <freetype/freetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int pageSize = 2048;
/// Clear pixels round every shape, which its smaller copies blur into.
constexpr int margin = 4;
/// Growth is rounded to this fraction of a pixel, so that animating it cannot flood the atlas.
constexpr float growthSteps = 4;

// Takes the smallest listed size that is no smaller than asked, so pictures are shrunk rather than
// enlarged: 50 gives 64. Anything above 192 gets 192.
int RasterSize(float pixels) {
    constexpr std::array sizes{12, 24, 36, 48, 64, 96, 128, 192};
    const auto* size = std::ranges::find_if(sizes, [&](int s) { return static_cast<float>(s) >= pixels; });
    return size == sizes.end() ? sizes.back() : *size;
}

Bitmap Padded(const FT_Bitmap& source, int padding) {
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.rows);
    Bitmap picture(width + 2 * padding, height + 2 * padding, 1);
    for (int y = 0; y < height; ++y) {
        std::copy_n(source.buffer + std::ptrdiff_t{y} * source.pitch, width,
                    picture.At(padding, padding + y));
    }
    return picture;
}

// Reads all four neighbours, so the pixel must lie at least one in from every border.
bool IsOnEdge(const Bitmap& shape, int x, int y) {
    return *shape.At(x, y) > 0 && std::min({*shape.At(x - 1, y), *shape.At(x + 1, y), *shape.At(x, y - 1),
                                            *shape.At(x, y + 1)}) < 255;
}

/// Rolls a disc along the shape's edge. Stroking the outline instead leaves holes where the stroke is
/// wider than a dot or a counter.
Bitmap Grown(const Bitmap& shape, float radius) {
    Bitmap grown = shape;
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    const int side = 2 * reach + 1;
    // The disc's coverage in 255ths, not yet clamped: the edge pixel's own coverage widens it.
    std::vector<int> disc;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx)
            disc.push_back(RoundToInt((radius - glm::length(Vec2(dx, dy))) * 255));
    }
    // At radius 2, an edge pixel of coverage 128 gives 128 at distance 2 and -127 at distance 3,
    // which the maximum discards. At radius 0 the shape comes out unchanged.
    const auto stampAt = [&](int x, int y) {
        const int own = *shape.At(x, y);
        const int* from = disc.data();
        for (int row = 0; row < side; ++row, from += side) {
            std::uint8_t* to = grown.At(x - reach, y - reach + row);
            for (int column = 0; column < side; ++column)
                to[column] = std::max<int>(to[column], std::min(from[column] + own, 255));
        }
    };
    // Staying `reach` away from the border keeps each stamp inside the bitmap. The padding that
    // Glyph adds is larger than `reach`, so no pixel of the shape is skipped.
    for (int y = reach; y < shape.height - reach; ++y) {
        for (int x = reach; x < shape.width - reach; ++x) {
            if (IsOnEdge(shape, x, y)) stampAt(x, y);
        }
    }
    return grown;
}

}  // namespace

CoverageAtlas& CoverageAtlas::Shared() {
    static CoverageAtlas atlas;
    return atlas;
}

const CoverageAtlas::Stamp& CoverageAtlas::Glyph(Face face, std::uint32_t index, float pixelSize,
                                                 float growth) {
    const int size = RasterSize(pixelSize);
    // Size 64 and growth 0.05 make 12.8, rounded to 13 steps, which is a radius of 3.25 pixels.
    const float steps = std::round(std::clamp(growth, 0.0f, 0.5f) * static_cast<float>(size) * growthSteps);
    // The empty stamp goes in before rendering, so a glyph that FreeType cannot load or that has
    // no pixels is remembered and not tried again. Map entries do not move, so returned references
    // survive later insertions.
    const auto [entry, isNew] = glyphs.try_emplace({face, index, size, static_cast<int>(steps)});
    Stamp& stamp = entry->second;
    if (!isNew) return stamp;

    FT_Face font = Fonts::Open(face);
    FT_Set_Pixel_Sizes(font, 0, static_cast<FT_UInt>(size));
    if (FT_Load_Glyph(font, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return stamp;
    const FT_GlyphSlotRec& glyph = *font->glyph;
    if (glyph.bitmap.width == 0) return stamp;

    const float radius = steps / growthSteps;
    const int padding = static_cast<int>(std::ceil(radius)) + margin;
    const Bitmap picture = Grown(Padded(glyph.bitmap, padding), radius);
    // `bitmap_top` counts upwards from the baseline: a top of 40, 50 rows and padding 8 make a
    // picture 66 high whose bottom is at 40 + 8 - 66 = -18.
    const Vec2 bottomLeft(glyph.bitmap_left - padding, glyph.bitmap_top + padding - picture.height);
    stamp = Add(picture, bottomLeft, static_cast<float>(size));
    return stamp;
}

CoverageAtlas::Stamp CoverageAtlas::Add(const Bitmap& picture, Vec2 bottomLeft, float unit) {
    // Filtering reaches half a texel beyond the picture, also in its smallest copy.
    constexpr int gutter = Texture::grid / 2;
    Bitmap cell(Texture::RoundUpToGrid(picture.width + 2 * gutter),
                Texture::RoundUpToGrid(picture.height + 2 * gutter), 1);
    cell.Paste(picture, gutter, gutter);

    // The shelf has to wrap before the page is tested, because the next shelf may no longer fit on
    // the page.
    if (shelfX + cell.width > pageSize) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (pages.empty() || shelfY + cell.height > pageSize) {
        pages.push_back(std::make_shared<Texture>(pageSize, 1));
        shelfX = shelfY = shelfHeight = 0;
    }
    const Vec2 topLeft(shelfX + gutter, shelfY + gutter);
    const int cellX = std::exchange(shelfX, shelfX + cell.width);
    shelfHeight = std::max(shelfHeight, cell.height);
    pages.back()->Add({std::move(cell), cellX, shelfY});

    // Texture rows run downwards, so `uvMin`, which belongs to the bottom left corner, has the
    // larger y.
    return {.texture = pages.back().get(),
            .uvMin = (topLeft + Vec2(0, picture.height)) / float{pageSize},
            .uvMax = (topLeft + Vec2(picture.width, 0)) / float{pageSize},
            .min = bottomLeft / unit,
            .max = (bottomLeft + Vec2(picture.width, picture.height)) / unit};
}

}  // namespace engine
