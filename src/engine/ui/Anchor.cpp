/*
 * Maps an anchor to fractions of a rectangle, with y growing upwards: a point has two equal
 * corners, a middle line or an edge spans 0 to 1 on one axis, and a full stretch spans both.
 */
#include "engine/ui/Anchor.h"

namespace engine {

Rect AnchorArea(Anchor anchor) {
    const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
    switch (anchor) {
        case Anchor::Center: break;
        case Anchor::Left: return point(0, 0.5f);
        case Anchor::Right: return point(1, 0.5f);
        case Anchor::Top: return point(0.5f, 1);
        case Anchor::Bottom: return point(0.5f, 0);
        case Anchor::TopLeft: return point(0, 1);
        case Anchor::TopRight: return point(1, 1);
        case Anchor::BottomLeft: return point(0, 0);
        case Anchor::BottomRight: return point(1, 0);
        case Anchor::Stretch: return {{0, 0}, {1, 1}};
        case Anchor::StretchAcross: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::StretchUp: return {{0.5f, 0}, {0.5f, 1}};
        case Anchor::StretchTop: return {{0, 1}, {1, 1}};
        case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
        case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
        case Anchor::StretchRight: return {{1, 0}, {1, 1}};
    }
    // Center breaks out of the switch and lands here, as would a value outside the enum.
    return point(0.5f, 0.5f);
}

}  // namespace engine
