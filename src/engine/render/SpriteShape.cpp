/*
 * Builds the corners of a sprite's quads, four to a quad, in the plane z = 0. SpriteQuads chooses
 * between a radial fan, nine slices and a single cell. All three work in fractions of the
 * rectangle and of the picture, which AddCorner turns into positions and texture coordinates. It
 * flips the position alone, so picture, slices and fill are mirrored together.
 */
#include "engine/render/SpriteShape.h"

#include <algorithm>
#include <array>

#include "engine/render/Sprite.h"

namespace engine {

namespace {

/// Collects quads whose corners are given as fractions of a rectangle and of a picture.
struct QuadList {
    void AddCorner(Vec2 place, Vec2 picture) {
        if (style.flipX) place.x = 1 - place.x;
        if (style.flipY) place.y = 1 - place.y;
        vertices.push_back(
            {{rect.At(place), 0}, glm::mix(region.bottomLeft, region.topRight, picture), style.color});
    }

    void AddCell(const Rect& place, const Rect& picture) {
        if (place.IsEmpty()) return;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            AddCorner(place.At(corner), picture.At(corner));
        }
    }

    Rect rect;
    Sprite::Region region;
    SpriteStyle style;
    std::vector<FlatVertex> vertices;
};

/// The part of the unit square that a horizontal or vertical fill leaves.
Rect FilledPart(const SpriteStyle& style) {
    Rect part{{0, 0}, {1, 1}};
    if (style.fill == FillMethod::None) return part;

    const int axis = style.fill == FillMethod::Horizontal ? 0 : 1;
    // A horizontal fill of 0.25 leaves x from 0 to 0.25, or from 0.75 to 1 when reversed.
    if (style.fillReversed) {
        part.min[axis] = 1 - Clamp01(style.fillAmount);
    } else {
        part.max[axis] = Clamp01(style.fillAmount);
    }
    return part;
}

/// Where a clock hand meets the edge of the unit square.
Vec2 EdgeAt(float turns) {
    const Vec2 hand(std::sin(turns * 2 * pi), std::cos(turns * 2 * pi));
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

// Each quarter turn is one quad: the centre, then the edge at its start, middle and end. The
// middle falls on a corner of the square, so the outline is followed exactly. Turns past the
// amount are held back to it: at 0.3 the second quad has edges at 0.25, 0.3 and 0.3, and there is
// no third.
void AddRadialFill(QuadList& quads) {
    const float amount = Clamp01(quads.style.fillAmount);
    const float direction = quads.style.fillReversed ? -1 : 1;
    for (const float start : {0.0f, 0.25f, 0.5f, 0.75f}) {
        if (amount <= start) return;
        quads.AddCorner(Vec2(0.5f), Vec2(0.5f));
        for (const float turns : {start, start + 0.125f, start + 0.25f}) {
            const Vec2 edge = EdgeAt(direction * std::min(turns, amount));
            quads.AddCorner(edge, edge);
        }
    }
}

void AddSlices(QuadList& quads, const Sprite& sprite, const Rect& part) {
    const Sprite::Border& border = sprite.Borders();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);

    // Corners that do not fit shrink alike on both axes, and so stay round.
    const Vec2 room = quads.rect.Size() * part.Size() / glm::max(low + high, Vec2(1));
    // This is the share of the rectangle that one border pixel covers. In a 100 by 40 rectangle
    // with borders of 30 and a scale of 1, the height leaves room for 40 / 60 = 0.67, so all
    // margins shrink to 20.
    const Vec2 pixel = std::min({quads.style.borderScale, room.x, room.y}) / quads.rect.Size();

    // The fill moves only the lines of the place; those of the picture stay, so the middle is
    // squeezed and not cut.
    const std::array place{part.min, part.min + low * pixel, part.max - high * pixel, part.max};
    const std::array picture{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            quads.AddCell(cell(place), cell(picture));
        }
    }
}

}  // namespace

std::vector<FlatVertex> SpriteQuads(const Sprite* sprite, Rect rect, const SpriteStyle& style) {
    if (rect.IsEmpty()) return {};

    QuadList quads{.rect = rect, .region = sprite ? sprite->AtlasRegion() : Sprite::Region{}, .style = style};
    if (style.fill == FillMethod::Radial) {
        AddRadialFill(quads);
    } else if (sprite && sprite->HasBorder() && style.borderScale > 0) {
        AddSlices(quads, *sprite, FilledPart(style));
    } else {
        // Using the same part for place and picture cuts the sprite without squeezing it.
        quads.AddCell(FilledPart(style), FilledPart(style));
    }
    // The move is needed because a member of a local object would otherwise be copied.
    return std::move(quads.vertices);
}

}  // namespace engine
