#pragma once

#include "engine/scene/Component.h"

namespace engine {

enum class BodyType2D { Dynamic, Kinematic, Static };

/// Moves its object in the xy plane and turns it about z, with the 2D colliders on and below it as its shape.
/// Code may change any field, and the object's pose, at any time.
class Rigidbody2D : public Component {
public:
    static void Describe(Schema<Rigidbody2D>& schema);

    // Pushes are in world space, and act in the next step.
    void AddImpulse(Vec2 impulse) { pendingImpulse += impulse; }
    /// Acts for one step.
    void AddForce(Vec2 force) { pendingForce += force; }

    /// A kinematic body keeps its velocity whatever happens to it, and a static one has none.
    BodyType2D bodyType = BodyType2D::Dynamic;
    float mass = 1;
    /// Per second.
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool freezeRotation = false;

    Vec2 velocity{0};
    /// In degrees per second.
    float angularVelocity = 0;

private:
    friend class Simulation2D;

    void OnEnable() override;
    void OnDisable() override;

    Vec2 pendingImpulse{0};
    Vec2 pendingForce{0};
};

}  // namespace engine
