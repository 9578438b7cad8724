#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/Contacts2D.h"
#include "engine/scene/World.h"

#include <box2d/box2d.h>

#include <list>
#include <unordered_map>

namespace engine {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Runs the 2D physics on Box2D, and is for the engine's own source files only. Before each step and query it
/// brings Box2D up to date with the components, so these need not tell it of any change but their end.
class Simulation2D : public System {
public:
    static constexpr Phase phase = Phase::Physics;

    /// What stands for one enabled collider.
    struct Shape {
        Collider2D* collider;
        /// Null while the collider has no area.
        b2Fixture* fixture = nullptr;
        /// In the space of the fixture's body.
        Outline2D outline{};
    };

    void Step() override;
    void Synchronize();

    /// For joints. Box2D destroys those of a body whose component is disabled.
    b2World& Space() { return space; }
    /// The component must be active and enabled.
    b2Body& BodyOf(Rigidbody2D& component);
    const std::list<Shape>& Shapes() const { return shapes; }

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Remove(Rigidbody2D& component);

private:
    /// What stands for one enabled Rigidbody2D.
    struct Mover {
        Rigidbody2D* component;
        b2Body* body;
        /// The object's pose as the simulation left it, which tells when code has moved it.
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        /// The part of the rotation that is not about z.
        Quat tilt{1, 0, 0, 0};
        /// The mass that the body was last given.
        float mass = 0;
    };

    void TakePose(Mover& mover);
    void SynchronizeBody(Mover& mover);
    void SynchronizeShape(Shape& shape);
    void SynchronizeMass(Mover& mover);
    void DropFixture(Shape& shape);
    void ShapeChanged(b2Body& body, bool isSolid);
    void ApplyPushes();
    void MoveObjects();

    b2World space{b2Vec2(0, -9.81f)};
    /// Carries the colliders that have no body.
    b2Body* scenery = nullptr;
    /// Both in the order in which they were enabled.
    std::list<Mover> movers;
    std::list<Shape> shapes;
    std::unordered_map<const Rigidbody2D*, Mover*> moversByComponent;
    Contacts2D contacts;
    bool solidsChanged = false;
};

}  // namespace engine
