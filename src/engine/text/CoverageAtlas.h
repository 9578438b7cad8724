#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/math/Math.h"
#include "engine/text/Fonts.h"

namespace engine {

class Texture;
struct Bitmap;

/// Glyphs and their outlines, colourless, rasterised into shared textures when first asked for.
class CoverageAtlas {
public:
    struct Stamp {
        /// None for a shape with nothing to draw, such as a space.
        const Texture* texture = nullptr;
        Vec2 uvMin{0};
        Vec2 uvMax{0};
        /// The corners of the picture from the shape's origin, in ems.
        Vec2 min{0};
        Vec2 max{0};
    };

    static CoverageAtlas& Shared();

    /// A glyph fit to be shown `pixelSize` high, grown all round by `growth` ems.
    const Stamp& Glyph(Face face, std::uint32_t index, float pixelSize, float growth);

private:
    /// `bottomLeft` is the picture's corner from the shape's origin, in pixels, of which `unit` make 1.
    Stamp Add(const Bitmap& picture, Vec2 bottomLeft, float unit);

    std::map<std::tuple<Face, std::uint32_t, int, int>, Stamp> glyphs;
    std::vector<std::shared_ptr<Texture>> pages;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace engine
