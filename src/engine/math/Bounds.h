#pragma once

#include <array>

#include "engine/math/Math.h"

namespace engine {

/// A box along the axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    std::array<Vec3, 8> Corners() const {
        return {min, {max.x, min.y, min.z}, {min.x, max.y, min.z}, {max.x, max.y, min.z},
                max, {min.x, max.y, max.z}, {max.x, min.y, max.z}, {min.x, min.y, max.z}};
    }

    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The smallest box that holds this one after it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const {
        Vec3 size{0};
        for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * Size()[axis];
        return Around(TransformPoint(matrix, Center()), size);
    }
};

}  // namespace engine
