#pragma once

#include <vector>

#include "engine/model/Shape.h"

namespace engine::modeling {

/// Hanging cloth in the xy plane, seen from both sides: a curtain, a flag, a cape.
class Sheet : public Shape {
public:
    struct Definition {
        Vec2 size{1};
        float pleats = 0;
        float depth = 0;  ///< From the back of a pleat to its front.
        /// Evenly spaced from top to bottom: the share of the full width there, and the sideways shift.
        std::vector<Vec2> gathers{{1, 0}, {1, 0}};
    };

    explicit Sheet(const Definition& wanted);

    Bounds Extent() const override { return extent; }
    float Distance(Vec3 point) const override;
    Surface Mesh(const Detail& detail, const Fill& fill) const override;
    bool IsSolid() const override { return false; }

private:
    /// Both shares run from 0 to 1: across, and down.
    Vec3 PointAt(float across, float down) const;

    Definition definition;
    std::vector<Vec4> gatherCurve;
    Bounds extent;
};

}  // namespace engine::modeling
