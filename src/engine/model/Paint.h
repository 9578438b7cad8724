#pragma once

#include <memory>
#include <optional>

#include "engine/model/Fill.h"

namespace engine::modeling {

/// One coat of colour over all or part of a shape. Its region and its fill are in the space of the shape or
/// group on which it was written.
struct Paint {
    Mat4 frame{1};          ///< From the paint's space to that of the surface it is applied to.
    Bounds area;            ///< The extent of what it was written on.
    Surface::Field region;  ///< None covers everything.
    float regionSize = 1;
    std::shared_ptr<const Fill> fill;  ///< None cuts a hole.
    std::optional<Finish> finish;
    float softness = 0;   ///< The width of the border.
    bool isBase = false;  ///< Its alpha becomes the surface's, instead of letting earlier coats show.

    void Apply(Surface& surface, Detail detail) const;

private:
    /// How much of the paint each face's corners get.
    std::vector<Vec3> Coverage(Surface& surface, const Detail& detail) const;
};

/// The average factor by which a matrix scales lengths.
float ScaleOf(const Mat4& matrix);

}  // namespace engine::modeling
