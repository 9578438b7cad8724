/*
 * Answers point and line queries against the Box2D fixtures, brought up to date with the scene
 * first. A point query is a line query of zero length, so both take the same path.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Simulation2D.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

std::optional<RaycastHit2D> Hit(Collider2D& collider, const b2Fixture& fixture, Vec2 from, Vec2 to) {
    // Box2D's ray cast finds nothing from inside a shape, so a start within it is tested first.
    if (fixture.TestPoint(ToBox2D(from))) return RaycastHit2D{collider, from, Normalized(from - to), 0};
    b2RayCastOutput output{};
    if (from == to || !fixture.RayCast(&output, {ToBox2D(from), ToBox2D(to), 1}, 0)) return std::nullopt;
    return RaycastHit2D{collider, Lerp(from, to, output.fraction), FromBox2D(output.normal),
                        distance(from, to) * output.fraction};
}

}  // namespace

Handle<Collider2D> Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
    Handle<Collider2D> nearest;
    for (const RaycastHit2D& hit : LinecastAll(point, point, mask)) {
        // The hits here share distance 0, so z alone decides; at equal z the earlier in the list
        // stays.
        if (!nearest || hit.collider->Owner().Position().z < nearest->Owner().Position().z)
            nearest = hit.collider;
    }
    return nearest;
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 from, Vec2 to, LayerMask mask) {
    Simulation2D& simulation = World::GetSystem<Simulation2D>();
    simulation.Synchronize();

    std::vector<RaycastHit2D> hits;
    for (const Simulation2D::Shape& shape : simulation.Shapes()) {
        if (!shape.fixture || !mask.Contains(shape.collider->Owner().layer)) continue;
        if (const auto hit = Hit(*shape.collider, *shape.fixture, from, to)) hits.push_back(*hit);
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
