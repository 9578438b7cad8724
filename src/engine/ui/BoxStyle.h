#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class DrawContext;

/// The look of a box that needs no sprite, from a plain rectangle to a glossy toy button. Its lighter and
/// darker tones all come from one colour, so recolouring it takes one value. Lengths are in the box's own
/// units.
struct BoxStyle {
    void Draw(DrawContext& context, const Rect& rect, const Mat4& transform, Color color) const;

    /// Of the corners; anything beyond half the shorter side gives round ends.
    float radius = 0;
    /// Blurs the edge, over this fraction of the radius.
    float softness = 0;
    /// Makes a gradient from the colour at the top down to this.
    std::optional<Color> bottomColor;
    /// A frame inside the rectangle, in a deep tone of the colour unless `borderColor` is given.
    float border = 0;
    std::optional<Color> borderColor;
    /// A darker lower edge, which makes the box a thick slab. Below zero it is a hollow, shaded at the top.
    float lip = 0;
    /// From 0 to 1: a lit rim, a gradient and a shine.
    float gloss = 0;
    /// How far below the box its soft shadow falls.
    float shadow = 0;
};

/// The deep tone that frames a box of this colour.
Color EdgeTone(Color color);

/// The colour of the shadows that pictures and boxes cast.
inline constexpr Color uiShadowColor{0.36f, 0.08f, 0.32f, 0.26f};

}  // namespace engine
