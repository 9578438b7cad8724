/*
 * Measures a smooth curve once, as straight steps between closely set marks, and then finds points
 * by the distance travelled. At turns a fraction of the length into a place between two marks, and
 * AtParameter evaluates the curve there.
 */
#include "engine/animation/CatmullRomPath.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int marksPerSpan = 10;

}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vec3> waypoints) : points(std::move(waypoints)), distances{0} {
    const int lastMark = marksPerSpan * (static_cast<int>(points.size()) - 1);
    Vec3 previous = points.front();
    for (int mark = 1; mark <= lastMark; ++mark) {
        const Vec3 point = AtParameter(static_cast<float>(mark) / marksPerSpan);
        distances.push_back(distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 CatmullRomPath::At(float fraction) const {
    const float distance = Clamp01(fraction) * distances.back();
    // The first distance is 0, so `after` is never the beginning, and the two marks around the
    // distance never coincide. A single point has no later mark and is returned itself.
    const auto after = std::upper_bound(distances.begin(), distances.end(), distance);
    if (after == distances.end()) return points.back();
    const auto before = after - 1;
    const float mark =
        static_cast<float>(before - distances.begin()) + InverseLerp(*before, *after, distance);
    return AtParameter(mark / marksPerSpan);
}

Vec3 CatmullRomPath::AtParameter(float parameter) const {
    const int span = FloorToInt(parameter);
    const float t = parameter - static_cast<float>(span);
    const auto point = [&](int step) {
        // Beyond either end the end point stands in for the missing neighbour.
        return points[std::clamp(span + step, 0, static_cast<int>(points.size()) - 1)];
    };
    const Vec3 way = point(1) - point(0);
    const Vec3 leaving = (point(1) - point(-1)) / 2.0f;
    const Vec3 arriving = (point(2) - point(0)) / 2.0f;
    return point(0) + t * (leaving + t * (3.0f * way - 2.0f * leaving - arriving +
                                          t * (leaving + arriving - 2.0f * way)));
}

}  // namespace engine
