#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class RigidbodySimulation;

struct RaycastHit {
    Handle<Collider> collider;
    /// The collider's own.
    Handle<Object> object;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// The 3D colliders and bodies of the world. Queries see the poses of this very moment and the enabled
/// colliders, triggers included, and give the nearest hit. They pass out of a collider they start in.
class Physics : public System {
public:
    static constexpr Phase phase = Phase::Physics;
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    /// The ray's direction may have any length.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = unlimited,
                                             LayerMask mask = {});
    /// For a ball that moves from one point to another. The hit's point is the ball's center as it touches.
    static std::optional<RaycastHit> Sweep(Vec3 from, Vec3 to, float radius, LayerMask mask = {});

    Physics();
    ~Physics() override;

    void Step() override;

private:
    friend class Collider;
    friend class Rigidbody;
    using Overlap = std::pair<Handle<Collider>, Handle<Collider>>;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    std::optional<RaycastHit> Cast(Ray ray, float thickness, float maxDistance, LayerMask mask) const;
    std::vector<Overlap> FindTriggerOverlaps() const;
    void ReportTriggerEntries();

    /// In the order in which they were enabled.
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<Overlap> overlaps;
    /// Exists only while there are bodies.
    std::unique_ptr<RigidbodySimulation> simulation;
};

}  // namespace engine
