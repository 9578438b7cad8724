/*
 * Sorts triangles into a binary tree of boxes on construction, then answers ray queries from it.
 * Build reorders the triangles in place, so that a branch covers one unbroken range, and lays the
 * branches out depth first. Trace walks them with its own stack and shortens the ray at each
 * accepted hit. The two public queries differ only in the hits they accept.
 */
#include "engine/model/TriangleTree.h"

#include <algorithm>
#include <array>

#include "engine/model/Surface.h"

namespace engine::modeling {
namespace {

Vec3 CenterOf(const TriangleTree::Triangle& triangle) {
    return triangle.corner + (triangle.firstEdge + triangle.secondEdge) / 3.0f;
}

// The ray is in the box between the last slab it enters and the first it leaves, clipped to 0 and
// reach. Boxes behind the origin or beyond the best hit so far therefore fail. The factor gives
// grazed boxes some room for rounding.
bool Touches(const Bounds& bounds, Vec3 origin, Vec3 inverseDirection, float reach) {
    const Vec3 first = (bounds.min - origin) * inverseDirection;
    const Vec3 second = (bounds.max - origin) * inverseDirection;
    const Vec3 enter = glm::min(first, second);
    const Vec3 leave = glm::max(first, second);
    return std::max(std::max(enter.x, enter.y), std::max(enter.z, 0.0f)) <=
           std::min(std::min(leave.x, leave.y), std::min(leave.z, reach)) * 1.00001f;
}

}  // namespace

TriangleTree::TriangleTree(std::vector<Triangle> unsorted) : triangles(std::move(unsorted)) {
    if (!triangles.empty()) Build(0, static_cast<int>(triangles.size()));
}

void TriangleTree::Build(int first, int count) {
    constexpr int leafSize = 4;
    const auto begin = triangles.begin() + first;
    Bounds bounds = NoBounds();
    Bounds centers = NoBounds();
    for (auto triangle = begin; triangle != begin + count; ++triangle) {
        for (const Vec3& edge : {Vec3(0), triangle->firstEdge, triangle->secondEdge})
            bounds.Include(triangle->corner + edge);
        centers.Include(CenterOf(*triangle));
    }
    const Vec3 size = centers.Size();
    const int axis = size.x >= std::max(size.y, size.z) ? 0 : (size.y >= size.z ? 1 : 2);
    // An index rather than a reference, since the recursion grows branches and may move them.
    const std::size_t index = branches.size();
    branches.push_back({bounds, first, count, axis});
    if (count <= leafSize) return;

    const auto isLow = [&](const Triangle& triangle) {
        return CenterOf(triangle)[axis] < centers.Center()[axis];
    };
    int lower = static_cast<int>(std::partition(begin, begin + count, isLow) - begin);
    // Centers that all coincide leave one side empty, which would recurse forever, so the range is
    // halved by count: 10 becomes 5 and 5.
    if (lower == 0 || lower == count) lower = count / 2;
    Build(first, lower);
    // The low half is built next and lands at index + 1. The size after that is where the high
    // half will start: if the root's low half is a single leaf, first is 2.
    branches[index] = {bounds, static_cast<int>(branches.size()), 0, axis};
    Build(first + lower, count - lower);
}

template <class Accept>
float TriangleTree::Trace(const Ray& ray, float reach, Accept accept) const {
    // The tiny addition keeps a zero component from dividing by zero.
    const Vec3 inverseDirection = 1.0f / (ray.direction + Vec3(1e-12f));
    std::array<int, 128> stack;
    std::size_t waiting = 0;
    if (!branches.empty()) stack[waiting++] = 0;
    while (waiting > 0) {
        const int index = stack[--waiting];
        const Branch& branch = branches[index];
        if (!Touches(branch.bounds, ray.origin, inverseDirection, reach)) continue;
        if (branch.count == 0) {
            const bool lowFirst = ray.direction[branch.axis] > 0;
            // The nearer child goes on last and comes off first, so its hits can shorten reach
            // before the farther one is tested.
            stack[waiting++] = lowFirst ? branch.first : index + 1;
            stack[waiting++] = lowFirst ? index + 1 : branch.first;
        }
        for (int i = branch.first; i < branch.first + branch.count; ++i) {
            const Triangle& triangle = triangles[i];
            const Vec3 across = glm::cross(ray.direction, triangle.secondEdge);
            // Positive when the ray runs against the cross product of firstEdge and secondEdge,
            // which is the front; zero when it is parallel to the triangle.
            const float facing = glm::dot(triangle.firstEdge, across);
            if (facing == 0) continue;
            const Vec3 offset = ray.origin - triangle.corner;
            const float u = glm::dot(offset, across) / facing;
            if (u < 0 || u > 1) continue;
            const Vec3 up = glm::cross(offset, triangle.firstEdge);
            const float v = glm::dot(ray.direction, up) / facing;
            const float distance = glm::dot(triangle.secondEdge, up) / facing;
            // The call to accept must stay last, as StartsInside records its answer there and may
            // only see true hits nearer than reach.
            if (v >= 0 && u + v <= 1 && distance > 0 && distance < reach && accept(triangle, facing > 0))
                reach = distance;
        }
    }
    return reach;
}

float TriangleTree::DistanceToFront(const Ray& ray, float reach) const {
    return Trace(ray, reach, [](const Triangle&, bool isFront) { return isFront; });
}

bool TriangleTree::StartsInside(const Ray& ray, float reach) const {
    bool inside = false;
    Trace(ray, reach, [&](const Triangle& triangle, bool isFront) {
        // Each accepted hit is nearer than the one before, so the last one written decides. Open
        // triangles neither count nor block.
        if (triangle.isSolid) inside = !isFront;
        return triangle.isSolid;
    });
    return inside;
}

}  // namespace engine::modeling
