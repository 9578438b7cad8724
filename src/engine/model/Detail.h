#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace engine::modeling {

constexpr float fullTurn = 2 * pi;

/// Decides how finely a shape is meshed, from how large it is beside the whole model. Small things get fewer
/// triangles, but not proportionally fewer: they must still look round.
struct Detail {
    float modelSize = 1;  ///< The model's longest side, in the units of the shape being meshed.
    float level = 1;      ///< The content's `detail` factor.

    /// The number of sides for a circle.
    float Sides(float diameter) const {
        return std::clamp(34 * level * std::cbrt(diameter / modelSize), 6.0f, 128.0f);
    }

    /// How far a straight edge may stray from a curve of a shape this large.
    float Tolerance(float size) const { return 0.7f * size * (1 - std::cos(fullTurn / 2 / Sides(size))); }

    /// The longest edge on the flat parts of a shape this large, which only carries baked light.
    float Spacing(float size) const { return std::sqrt(size * modelSize) / (6.5f * level); }

    /// The number of edges along a straight stretch of a shape this large.
    int Steps(float length, float size) const {
        return std::max(1, static_cast<int>(std::lround(length / Spacing(size))));
    }
};

}  // namespace engine::modeling
