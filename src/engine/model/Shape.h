#pragma once

#include "engine/model/Detail.h"
#include "engine/model/Surface.h"

namespace engine::modeling {

class Fill;

/// A form in its own space. It can be meshed alone, and as a distance field it can be blended with others,
/// cut out of them or painted onto them.
class Shape {
public:
    virtual ~Shape() = default;

    virtual Bounds Extent() const = 0;
    /// About the distance to the surface; negative inside.
    virtual float Distance(Vec3 point) const = 0;
    /// `fill` is what the mesh will be coloured with; a shape may lay its edges along the fill's borders.
    virtual Surface Mesh(const Detail& detail, const Fill& fill) const = 0;

    /// False for shapes with no thickness, which have no inside.
    virtual bool IsSolid() const { return true; }
    /// Half the thickness of the thinnest part that matters.
    virtual float Slimness() const {
        const Vec3 size = Extent().Size();
        return std::min({size.x, size.y, size.z}) / 2;
    }
};

/// The distance to a flat figure that is given a thickness, with edges of radius `round`.
inline float Extrude(float flatDistance, float height, float halfThickness, float round) {
    const Vec2 outside = Vec2(flatDistance, std::abs(height) - halfThickness) + round;
    return std::min(std::max(outside.x, outside.y), 0.0f) + glm::length(glm::max(outside, 0.0f)) - round;
}

}  // namespace engine::modeling
