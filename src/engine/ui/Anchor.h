#pragma once

#include "engine/math/Rect.h"

namespace engine {

/// A point of a rectangle, one of its middle lines or edges to stretch along, or all of it.
enum class Anchor {
    Center,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Stretch,
    StretchAcross,
    StretchUp,
    StretchTop,
    StretchBottom,
    StretchLeft,
    StretchRight
};

/// The anchor in fractions of the rectangle, from its bottom left corner.
Rect AnchorArea(Anchor anchor);
inline Vec2 AnchorPoint(Anchor anchor) {
    return AnchorArea(anchor).Center();
}

}  // namespace engine
