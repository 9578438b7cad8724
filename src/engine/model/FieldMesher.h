#pragma once

#include "engine/model/Shape.h"

namespace engine::modeling {

/// Meshes a shape from its distance field alone: finely on a lattice first, then thinned out to even
/// triangles whose size follows the curvature. Points lie on the surface and normals are the field's
/// gradient.
Surface MeshField(const Shape& shape, const Detail& detail);

/// The point of the shape's surface that is about nearest to `start`. `step` is the scale at which the
/// field's slope is measured.
Surface::Point ProjectOnto(const Shape& shape, Vec3 start, float step);

}  // namespace engine::modeling
