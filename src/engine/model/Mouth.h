#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/model/Shape.h"

namespace engine::modeling {

/// An opening in the front of a shape, with a pocket behind it. A ring of bones pulls its rim, and the skin
/// around it, into any expression. They only need to slide, so the face keeps its smooth shading.
class Mouth {
public:
    struct Pull {
        std::string bone;
        float weight = 0;
    };

    Mouth(const Node& node, const Shape& head);

    /// Cuts the opening into the head's mesh and lines it.
    void Open(Surface& surface, const Shape& head) const;
    /// The bones of the ring that move a point; what their weights leave over stays with the head.
    std::array<Pull, 3> PullsAt(Vec3 point) const;

private:
    /// 0 at the +x corner, a quarter turn at the top.
    float AngleOf(Vec3 point) const;
    Vec3 RimAt(float angle) const;
    /// About the distance from the opening as seen from the front; negative within it.
    float Distance(Vec3 point) const;
    /// From the line that runs through the middle of the opening, from corner to corner.
    Vec2 Offset(Vec3 point) const;
    void RoundLips(Surface& surface) const;
    void AddPocket(Surface& surface, const Shape& head) const;
    /// Adds a point for each pocket ring behind the point `lip` of the opening's edge.
    void AddRingsBehind(Surface& surface, const Shape& head, int lip) const;

    Vec2 center;
    Vec2 radii;
    float smile;
    Vec4 color;
    /// The oval of skin that the lips pull along. Its border stays put.
    Vec2 muzzleCenter;
    Vec2 muzzleRadii;
    std::vector<std::string> bones;
    std::vector<Vec3> rim;
};

}  // namespace engine::modeling
