#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

struct RaycastHit2D {
    Handle<Collider2D> collider;
    Vec2 point;
    Vec2 normal;
    float distance;
};

/// Questions about the 2D colliders. They see the poses of this very moment and the enabled colliders,
/// triggers included.
class Physics2D {
public:
    /// Of several, the one whose object has the lowest z, which is nearest to the camera.
    static Handle<Collider2D> OverlapPoint(Vec2 point, LayerMask mask = {});
    /// Everything on the line, nearest first. A collider that holds `from` is hit at once.
    static std::vector<RaycastHit2D> LinecastAll(Vec2 from, Vec2 to, LayerMask mask = {});
};

}  // namespace engine
