/*
 * Gives 2D colliders their outlines in the world, worked out from the object's current matrix at
 * each call. A circle yields its center and a radius; a box hands its local corners to
 * PolygonInWorld. Enabling a collider enters it in Simulation2D and disabling takes it out.
 */
#include "engine/physics/Collider2D.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Simulation2D.h"

#include <algorithm>

namespace engine {
namespace {

const ComponentRegistration<CircleCollider2D> circleRegistration;
const ComponentRegistration<BoxCollider2D> boxRegistration;

}  // namespace

void PhysicsMaterial2D::Describe(Schema<PhysicsMaterial2D>& schema) {
    schema.Field("friction", &PhysicsMaterial2D::friction);
    schema.Field("bounciness", &PhysicsMaterial2D::bounciness);
}

void Collider2D::Describe(Schema<Collider2D>& schema) {
    schema.Field("offset", &Collider2D::offset);
    schema.Field("isTrigger", &Collider2D::isTrigger);
    schema.Field("material", &Collider2D::material);
}

Handle<Rigidbody2D> Collider2D::Body() const {
    for (const Object* object = &Owner(); object; object = object->Parent().Get()) {
        const Handle<Rigidbody2D> body = object->Get<Rigidbody2D>();
        // A disabled body is passed over, and the search goes on upwards.
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

Outline2D Collider2D::PolygonInWorld(std::vector<Vec2> corners) const {
    // The offset is added in the object's space, so it turns and scales with the object. The world
    // z is dropped.
    for (Vec2& corner : corners) corner = Owner().LocalToWorld(Vec3(corner + offset, 0));
    return {.points = std::move(corners)};
}

void Collider2D::OnEnable() {
    World::GetSystem<Simulation2D>().Add(*this);
}

void Collider2D::OnDisable() {
    World::GetSystem<Simulation2D>().Remove(*this);
}

void CircleCollider2D::Describe(Schema<CircleCollider2D>& schema) {
    schema.Field("radius", &CircleCollider2D::radius);
    schema.Inherit<Collider2D>();
}

Outline2D CircleCollider2D::WorldOutline() const {
    const Mat4& matrix = Owner().WorldMatrix();
    // The scale along z does not count: scales of 2, 3 and 9 turn a radius of 0.5 into 1.5.
    const float scale = std::max(length(Vec3(matrix[0])), length(Vec3(matrix[1])));
    return {.points = {WorldCenter()}, .radius = std::abs(radius) * scale};
}

void BoxCollider2D::Describe(Schema<BoxCollider2D>& schema) {
    schema.Field("size", &BoxCollider2D::size);
    schema.Inherit<Collider2D>();
}

Outline2D BoxCollider2D::WorldOutline() const {
    const Vec2 half = size / 2.0f;
    // Counterclockwise from the lower left: a size of (2, 1) gives (-1, -0.5), (1, -0.5), (1, 0.5)
    // and (-1, 0.5).
    return PolygonInWorld({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

}  // namespace engine
