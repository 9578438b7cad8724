#pragma once

#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace engine::modeling {

/// A closed flat curve: the face of a slab or the section of a lathe.
class Outline {
public:
    struct Control {
        Vec2 position{0};
        float round = 0;      ///< The radius of the corner here.
        bool smooth = false;  ///< The curve passes through with no corner at all.
    };

    struct Point {
        Vec2 position{0};
        Vec2 normal{0};
    };

    explicit Outline(std::span<const Control> controls);

    static Outline Ellipse(Vec2 radii);
    static Outline Rectangle(Vec2 size, float round);
    /// Has a point straight up. With no inner radius it is a regular polygon.
    static Outline Star(int points, float outerRadius, float innerRadius, float round);
    static Outline Heart(float width);

    /// The whole curve, anticlockwise with x to the right; the first point is repeated at the end.
    std::vector<Point> Trace(float tolerance, float spacing) const;
    /// The part with positive x of a curve that is symmetric about the y axis, from the bottom up.
    std::vector<Point> TraceHalf(float tolerance, float spacing) const;

    /// Negative inside.
    float Distance(Vec2 point) const;
    const Bounds& Extent() const { return extent; }

private:
    std::vector<Point> samples;
    std::vector<Point> coarse;
    Bounds extent;
};

}  // namespace engine::modeling
