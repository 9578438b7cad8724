/*
 * Queues pushes on a 3D body until the simulation takes them, and keeps the body listed with the
 * physics system while it is enabled.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

const ComponentRegistration<Rigidbody> registration;

}  // namespace

void Rigidbody::Describe(Schema<Rigidbody>& schema) {
    schema.Field("mass", &Rigidbody::mass);
    schema.Field("drag", &Rigidbody::drag);
    schema.Field("angularDrag", &Rigidbody::angularDrag);
    schema.Field("useGravity", &Rigidbody::useGravity);
    schema.Field("isKinematic", &Rigidbody::isKinematic);
    schema.Field("continuous", &Rigidbody::continuous);
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    pushes.push_back({.impulse = impulse});
}

void Rigidbody::AddAngularImpulse(Vec3 impulse) {
    pushes.push_back({.angularImpulse = impulse});
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point) {
    // Stored as an impulse over this frame: a force of 10 over 0.02 seconds becomes 0.2.
    pushes.push_back({.impulse = force * Time::Delta(), .point = point});
}

void Rigidbody::OnEnable() {
    World::GetSystem<Physics>().Add(*this);
}

void Rigidbody::OnDisable() {
    World::GetSystem<Physics>().Remove(*this);
    // Without this, pushes queued before disabling would act once the body is enabled again.
    pushes.clear();
    velocity = angularVelocity = Vec3(0);
}

}  // namespace engine
