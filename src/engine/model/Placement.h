#pragma once

#include <vector>

#include "engine/assets/Node.h"
#include "engine/model/Shape.h"

namespace engine::modeling {

/// The poses of all copies that a shape asks for with `at`, `turn`, `scale`, `row`, `grid`, `ring`, `scatter`
/// and `jitter`. With a `base`, each copy is set onto its surface, facing outwards.
std::vector<Mat4> ReadPlacements(const Node& node, const Shape* base);

/// The reflections that a shape asks for with `mirror`, the identity first.
std::vector<Vec3> ReadMirrors(const Node& node);

/// `count` points that are spread evenly over a shape, the same each time.
std::vector<Surface::Point> SpreadOver(const Shape& shape, int count, const Bounds& within);

}  // namespace engine::modeling
