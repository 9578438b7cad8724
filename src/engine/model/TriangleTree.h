#pragma once

#include <optional>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine::modeling {

/// Triangles sorted into nested boxes, for the many rays of a light bake.
class TriangleTree {
public:
    struct Triangle {
        Vec3 corner{0};
        Vec3 firstEdge{0};
        Vec3 secondEdge{0};
        bool isSolid = true;  ///< Part of a closed surface, so that its back is only seen from inside.
    };

    explicit TriangleTree(std::vector<Triangle> unsorted);

    /// How far the ray gets before it meets the front of a triangle; `reach` if it meets none.
    float DistanceToFront(const Ray& ray, float reach) const;
    /// Whether the first closed surface that the ray meets is met from inside.
    bool StartsInside(const Ray& ray, float reach) const;

private:
    /// A leaf has triangles; any other branch is followed by its first child, and `first` is its second.
    struct Branch {
        Bounds bounds;
        int first = 0;
        int count = 0;
        int axis = 0;
    };

    void Build(int first, int count);
    /// Offers `accept` each hit that is nearer than all it has accepted, and returns the nearest distance.
    template <class Accept>
    float Trace(const Ray& ray, float reach, Accept accept) const;

    std::vector<Triangle> triangles;
    std::vector<Branch> branches;
};

}  // namespace engine::modeling
