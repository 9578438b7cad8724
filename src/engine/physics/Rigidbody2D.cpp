/*
 * Gives a 2D body its counterpart in the simulation while it is enabled.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Simulation2D.h"

namespace engine {
namespace {

const ComponentRegistration<Rigidbody2D> registration;

}  // namespace

void Rigidbody2D::Describe(Schema<Rigidbody2D>& schema) {
    schema.Field("bodyType", &Rigidbody2D::bodyType);
    schema.Field("mass", &Rigidbody2D::mass);
    schema.Field("drag", &Rigidbody2D::drag);
    schema.Field("angularDrag", &Rigidbody2D::angularDrag);
    schema.Field("gravityScale", &Rigidbody2D::gravityScale);
    schema.Field("freezeRotation", &Rigidbody2D::freezeRotation);
}

void Rigidbody2D::OnEnable() {
    // BodyOf creates the Box2D body on first request, so the call matters here and its result does
    // not.
    World::GetSystem<Simulation2D>().BodyOf(*this);
}

void Rigidbody2D::OnDisable() {
    World::GetSystem<Simulation2D>().Remove(*this);
    // Speed and unspent pushes must not carry over to the next time it is enabled.
    velocity = pendingImpulse = pendingForce = Vec2(0);
    angularVelocity = 0;
}

}  // namespace engine
