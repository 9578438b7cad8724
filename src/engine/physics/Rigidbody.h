#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {

/// Lets gravity, pushes and bumps move its object, with the colliders on and below it as its shape. Code may
/// still set the pose at any time. Disabling it leaves the object where it is, as an obstacle.
class Rigidbody : public Component {
public:
    static void Describe(Schema<Rigidbody>& schema);

    // Pushes are in world space, and act in the next step.
    void AddImpulse(Vec3 impulse);
    void AddAngularImpulse(Vec3 impulse);
    /// Acts for one step.
    void AddForceAtPosition(Vec3 force, Vec3 point);

    float mass = 1;
    /// Per second. A falling body gets no faster than gravity over drag.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved by code or animation alone. It forgets its speed.
    bool isKinematic = false;
    /// When false, nothing touches its colliders and rays pass through them.
    bool detectCollisions = true;
    /// Keeps a fast body from passing through thin walls.
    bool continuous = false;

    Vec3 velocity{0};
    /// In radians per second, and held to 7 however hard the body is spun.
    Vec3 angularVelocity{0};

private:
    friend class RigidbodySimulation;

    struct Push {
        Vec3 impulse{0};
        Vec3 angularImpulse{0};
        /// None for the center of mass.
        std::optional<Vec3> point = std::nullopt;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Push> pushes;
};

}  // namespace engine
