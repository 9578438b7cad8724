#pragma once

#include "engine/model/Shape.h"

namespace engine::modeling {

/// A flat, one-sided rectangle that is finely divided to carry baked shadows: a wall or a floor.
class Panel : public Shape {
public:
    /// `facing` is the axis it looks along: 1 for a floor, 2 for a wall.
    Panel(Vec2 size, int facing);

    Bounds Extent() const override { return {-halfSize, halfSize}; }
    float Distance(Vec3 point) const override {
        return glm::length(glm::max(glm::abs(point) - halfSize, 0.0f));
    }
    Surface Mesh(const Detail& detail, const Fill& fill) const override;
    bool IsSolid() const override { return false; }

private:
    Vec3 halfSize{0};
    int normalAxis;
};

}  // namespace engine::modeling
