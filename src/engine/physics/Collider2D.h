#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Node;
class Rigidbody2D;

struct PhysicsMaterial2D {
    static void Describe(Schema<PhysicsMaterial2D>& schema);

    float friction = 0.4f;
    /// The bouncier of two colliders decides; 1 loses no speed.
    float bounciness = 0;
};

/// A flat collider as seen along z: a circle, or a convex polygon when it has no radius.
struct Outline2D {
    /// A circle's center, or a polygon's corners.
    std::vector<Vec2> points;
    float radius = 0;
};

/// A shape in the xy plane. Its measures are in its object's space, and may change at any time. It belongs
/// to the nearest Rigidbody2D at or above its object; without one it is an obstacle that follows its object.
class Collider2D : public Component {
public:
    static void Describe(Schema<Collider2D>& schema);

    virtual Outline2D WorldOutline() const = 0;
    Vec3 WorldCenter() const { return Owner().LocalToWorld(Vec3(offset, 0)); }
    Handle<Rigidbody2D> Body() const;

    Vec2 offset{0};
    /// A trigger stops nothing, and tells ContactListener2Ds what overlaps it.
    bool isTrigger = false;
    PhysicsMaterial2D material;

protected:
    Outline2D PolygonInWorld(std::vector<Vec2> corners) const;

private:
    void OnEnable() final;
    void OnDisable() final;
};

/// Stays round under an uneven scale, of which it takes the larger.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Schema<CircleCollider2D>& schema);
    Outline2D WorldOutline() const override;

    float radius = 0.5f;
};

/// A rectangle that turns and scales with its object. `size` is before the object's scale.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Schema<BoxCollider2D>& schema);
    Outline2D WorldOutline() const override;

    Vec2 size{1};
};

}  // namespace engine
