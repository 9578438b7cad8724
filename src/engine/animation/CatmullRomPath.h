#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A smooth curve through points, which can be travelled at an even pace.
class CatmullRomPath {
public:
    /// At least one point.
    explicit CatmullRomPath(std::vector<Vec3> waypoints);

    /// The point at this fraction of the length, clamped to the ends.
    Vec3 At(float fraction) const;

private:
    /// Whole numbers are the points themselves.
    Vec3 AtParameter(float parameter) const;

    std::vector<Vec3> points;
    /// The length of the curve up to each of its measuring marks.
    std::vector<float> distances;
};

}  // namespace engine
