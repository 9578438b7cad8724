#pragma once

#include "engine/math/Math.h"

#include <array>
#include <optional>

namespace engine {

/// A collider's solid in the world: all points within `radius` of a core box. A box has no radius, the core
/// of a sphere is a point, and that of a capsule is a line along its second axis.
struct Volume {
    enum class Kind { Box, Sphere, Capsule };

    struct Entry {
        float distance;
        Vec3 normal;
    };

    Kind kind = Kind::Box;
    Vec3 center{0};
    /// Of length 1, square to each other, and never mirrored.
    std::array<Vec3, 3> axes{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    Vec3 halfCore{0};
    float radius = 0;

    /// Scaled down to nothing, so that nothing can hit or touch it.
    bool IsEmpty() const { return radius == 0 && halfCore == Vec3(0); }
    /// Half the size of the upright box around it.
    Vec3 HalfBounds() const;
    float DistanceToCore(Vec3 point) const;

    /// Where a ball of radius `thickness` that flies along the ray first touches. A box counts as having
    /// sharp corners even for a thick ray. What starts inside never enters.
    std::optional<Entry> Enter(const Ray& ray, float thickness = 0) const;
    bool Overlaps(const Volume& other) const;

    bool operator==(const Volume&) const = default;
};

}  // namespace engine
