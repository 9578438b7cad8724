#pragma once

#include <vector>

#include "engine/model/Model.h"
#include "engine/model/TriangleTree.h"

namespace engine::modeling {

/// Works out how much of the ambient light and of the key light reaches the points of a model.
class LightBaker {
public:
    /// `casters` are the triangles that block light; `extent` is that of the model being lit.
    LightBaker(std::vector<TriangleTree::Triangle> casters, const LightSettings& wanted,
               const Bounds& extent);

    /// For each point: the share of the ambient light, and the share of the key light.
    std::vector<Vec2> Light(const Surface& surface) const;

private:
    float Openness(Vec3 origin, Vec3 normal) const;
    float Sunlight(Vec3 origin, Vec3 normal) const;
    /// Like the tree's, with the unseen ground and wall too.
    float FreeDistance(const Ray& ray, float limit) const;

    TriangleTree tree;
    LightSettings settings;
    float size;
    float reach;
    std::vector<Vec3> skyRays;
    std::vector<Vec3> sunRays;
};

}  // namespace engine::modeling
