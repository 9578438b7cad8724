/*
 * Pushes the rigidbody under a held pointer so that the toy tilts, and eases the toy back to no
 * rotation once the pointer is released. OnUpdate chooses between the two, and OnLateUpdate then
 * takes out roll and any shift in position. While objectRotating is set, both leave the toy alone.
 */
#include "minigames/popit/PopItTilt.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace minigames {
namespace {

const ComponentRegistration<PopItTilt> registration;

}  // namespace

void PopItTilt::Describe(Schema<PopItTilt>& schema) {
    schema.Required("pokeForce", &PopItTilt::pokeForce);
    schema.Field("minRotation", &PopItTilt::minRotation);
    schema.Field("maxRotation", &PopItTilt::maxRotation);
}

void PopItTilt::OnUpdate() {
    if (objectRotating) return;
    if (Input::PointerIsHeld()) {
        time = 0;
        if (!LimitForce()) Poke();
    } else {
        time += Time::Delta();
        Owner().SetRotation(Slerp(Owner().Rotation(), {}, SmoothStep(0, 1, time)));
    }
}

void PopItTilt::OnLateUpdate() {
    if (objectRotating) return;
    Owner().SetLocalEulerAngles({Vec2(Owner().LocalEulerAngles()), 0});
    Owner().SetLocalPosition(initPosition);
}

void PopItTilt::Poke() const {
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
    const std::optional<RaycastHit> hit = Physics::Raycast(ray);
    const Handle<Rigidbody> body = hit ? hit->object->GetInParents<Rigidbody>() : nullptr;
    if (body) body->AddForceAtPosition(ray.direction * pokeForce, hit->point);
}

bool PopItTilt::LimitForce() const {
    const auto isBeyond = [this](float degrees) {
        // Brings angles above 180 to their negative equivalent: 355 becomes -5, within the default
        // limits, while 350 becomes -10, beyond them.
        const float tilt = degrees > 180 ? degrees - 360 : degrees;
        return tilt < minRotation || tilt > maxRotation;
    };
    const Vec3 angles = Owner().LocalEulerAngles();
    return isBeyond(angles.x) || isBeyond(angles.y);
}

}  // namespace minigames
