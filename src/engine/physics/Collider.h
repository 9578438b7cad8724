#pragma once

#include "engine/math/Bounds.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

/// A solid that rays hit and bodies bump into. Its measures are in its object's space, and may change at any
/// time. It belongs to the nearest Rigidbody at or above its object, if there is one.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    virtual Volume WorldVolume() const = 0;
    Vec3 WorldCenter() const { return Owner().LocalToWorld(center); }
    Bounds WorldBounds() const;
    Handle<Rigidbody> Body() const;

    /// Calls the listeners on the collider's object and on its body's.
    template <class Listener, class Callback>
    void Notify(const Callback& call) const {
        const Handle<Object> bodyObject = OtherBodyObject();
        Owner().Notify<Listener>(call);
        if (bodyObject) bodyObject->Notify<Listener>(call);
    }

    Vec3 center{0};
    /// A trigger stops no body, and tells TriggerListeners what enters it. Rays still hit it.
    bool isTrigger = false;

protected:
    /// A volume with the collider's center and axes, whose core is the object's scale along each axis.
    Volume UnitVolume(Volume::Kind kind) const;

private:
    void OnEnable() final;
    void OnDisable() final;

    Handle<Object> OtherBodyObject() const;
};

/// A box that turns and scales with its object. `size` is before the object's scale.
class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);
    Volume WorldVolume() const override;

    Vec3 size{1};
};

/// Stays round under an uneven scale, of which it takes the largest.
class SphereCollider : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);
    Volume WorldVolume() const override;

    float radius = 0.5f;
};

/// A cylinder with round ends along one of the object's axes. Across it, it takes the larger of the other
/// two scales.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Schema<CapsuleCollider>& schema);
    Volume WorldVolume() const override;

    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    Axis axis = Axis::Y;
};

}  // namespace engine
