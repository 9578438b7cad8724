/*
 * Follows one pointer over the 3D colliders and tells listeners when it enters, presses, clicks
 * and releases. `touched` is the collider last found under the pointer and `pressed` the one on
 * which the press began; both are emptied once the pointer is up. While the world is paused
 * nothing is followed or told.
 */
#include "engine/physics/ColliderPointer.h"

#include "engine/input/Input.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

Handle<Collider> ColliderUnderPointer() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), camera->farPlane);
    return hit ? hit->collider : nullptr;
}

void Tell(const Handle<Collider>& collider, void (ColliderPointerListener::*callback)()) {
    if (collider) collider->Notify<ColliderPointerListener>(std::mem_fn(callback));
}

}  // namespace

void ColliderPointer::Step() {
    if (World::Current().IsPaused()) return;

    const bool isDown = Input::PointerWentDown() || Input::PointerIsHeld();
    // After the pointer goes up, one more step gets through to finish the press.
    if (!isDown && !touched && !pressed) return;
    const Handle<Collider> under = ColliderUnderPointer();

    if (!isDown) {
        // A press can also end unseen, during a pause. That is no click.
        if (Input::PointerWentUp() && under == pressed)
            Tell(pressed, &ColliderPointerListener::OnColliderClicked);
        // `pressed` is emptied before the listeners run, so a release is told once.
        Tell(std::exchange(pressed, nullptr), &ColliderPointerListener::OnColliderReleased);
        touched = nullptr;
        return;
    }
    // Sliding off onto nothing also updates `touched`, so coming back enters again.
    if (std::exchange(touched, under) != under) Tell(under, &ColliderPointerListener::OnColliderEntered);
    if (Input::PointerWentDown()) {
        pressed = under;
        Tell(under, &ColliderPointerListener::OnColliderPressed);
    }
}

}  // namespace engine
