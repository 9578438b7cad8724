/*
 * Turns the local measures of 3D colliders into volumes in the world, worked out anew at each call
 * so that a changed measure or transform counts at once. UnitVolume does the shared part, the
 * center, axes and scales, and each shape then makes its half extents or radius from those scales.
 * Enabling a collider enters it in the Physics system and disabling takes it out.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {
namespace {

const ComponentRegistration<BoxCollider> boxRegistration;
const ComponentRegistration<SphereCollider> sphereRegistration;
const ComponentRegistration<CapsuleCollider> capsuleRegistration;

}  // namespace

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("center", &Collider::center);
    schema.Field("isTrigger", &Collider::isTrigger);
}

Bounds Collider::WorldBounds() const {
    const Volume volume = WorldVolume();
    return {volume.center - volume.HalfBounds(), volume.center + volume.HalfBounds()};
}

Handle<Rigidbody> Collider::Body() const {
    for (const Object* object = &Owner(); object; object = object->Parent().Get()) {
        const Handle<Rigidbody> body = object->Get<Rigidbody>();
        // A disabled body is passed over, and one further up may take the collider instead.
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

Handle<Object> Collider::OtherBodyObject() const {
    const Handle<Rigidbody> body = Body();
    // Null when the body sits on the collider's own object, so that Notify does not tell the same
    // listeners twice.
    return body && &body->Owner() != &Owner() ? &body->Owner() : nullptr;
}

Volume Collider::UnitVolume(Volume::Kind kind) const {
    const Mat4& matrix = Owner().WorldMatrix();
    const Vec3 right(matrix[0]);
    const Vec3 up(matrix[1]);
    Volume volume{.kind = kind, .center = TransformPoint(matrix, center)};
    volume.halfCore = {length(right), length(up), length(Vec3(matrix[2]))};

    // The matrix knows about mirrored ancestors, which the rotation does not; a zero scale empties it.
    const float area = volume.halfCore.x * volume.halfCore.y;
    // Mirroring x gives right (-1, 0, 0) and up (0, 1, 0), hence forward (0, 0, -1), and the axes
    // stay right-handed.
    const Vec3 forward = area > 0 ? Normalized(cross(right, up) / area) : Vec3(0);
    if (forward == Vec3(0)) {
        volume.axes = {Owner().Right(), Owner().Up(), Owner().Forward()};
    } else {
        const Vec3 unitRight = right / volume.halfCore.x;
        // The middle axis is rebuilt from the other two, so the three stay perpendicular even if
        // the matrix is skewed.
        volume.axes = {unitRight, cross(forward, unitRight), forward};
    }
    return volume;
}

void Collider::OnEnable() {
    World::GetSystem<Physics>().Add(*this);
    World::GetSystem<ColliderPointer>();
}

void Collider::OnDisable() {
    World::GetSystem<Physics>().Remove(*this);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Field("size", &BoxCollider::size);
    schema.Inherit<Collider>();
}

Volume BoxCollider::WorldVolume() const {
    Volume volume = UnitVolume(Volume::Kind::Box);
    // A negative size counts like a positive one: -4 at a scale of 1 gives a half extent of 2.
    volume.halfCore *= abs(size) / 2.0f;
    return volume;
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Field("radius", &SphereCollider::radius);
    schema.Inherit<Collider>();
}

Volume SphereCollider::WorldVolume() const {
    Volume volume = UnitVolume(Volume::Kind::Sphere);
    // Must come before the core is cleared, as the core still holds the scales here. A radius of
    // 0.5 under scales 1, 2 and 3 becomes 1.5.
    volume.radius = std::abs(radius) * std::max({volume.halfCore.x, volume.halfCore.y, volume.halfCore.z});
    volume.halfCore = Vec3(0);
    return volume;
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Field("radius", &CapsuleCollider::radius);
    schema.Field("height", &CapsuleCollider::height);
    schema.Field("axis", &CapsuleCollider::axis);
    schema.Inherit<Collider>();
}

Volume CapsuleCollider::WorldVolume() const {
    Volume volume = UnitVolume(Volume::Kind::Capsule);
    const int along = static_cast<int>(axis);
    // The capsule's length goes to the middle axis, and the cyclic order keeps the axes
    // right-handed. For Y the order is X, Y, Z; for X it is Z, X, Y.
    const int before = (along + 2) % 3;
    const int after = (along + 1) % 3;
    const Vec3 scale = volume.halfCore;
    volume.axes = {volume.axes[before], volume.axes[along], volume.axes[after]};
    volume.radius = std::abs(radius) * std::max(scale[before], scale[after]);
    // The core is the straight part without the round ends. Height 2 and radius 0.5 leave a half
    // length of 0.5; a height below the diameter leaves 0, which is a sphere.
    volume.halfCore = {0, std::max(0.0f, height * scale[along] / 2 - volume.radius), 0};
    return volume;
}

}  // namespace engine
