/*
 * Passes orders for one hole to the animator and collider beside it, and a tap on that collider to
 * the controller as this hole's index. Orders come in through the public methods. Taps go out
 * through the shared controller instance, which must exist by the first accepted tap.
 */
#include "minigames/whack/WhacPosition.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Collider.h"
#include "framework/input/RaycastFunctions.h"
#include "minigames/whack/WhacAMoleController.h"

namespace minigames {
namespace {

const ComponentRegistration<WhacPosition> registration;

constexpr float restSeconds = 2;

}  // namespace

void WhacPosition::Describe(Schema<WhacPosition>& schema) {
    schema.Required("positionIndex", &WhacPosition::positionIndex);
}

void WhacPosition::Show(bool correct, float newSpeed) const {
    const Handle<Animator> animator = Owner().Get<Animator>();
    animator->SetFloat("CurrentSpeed", newSpeed);
    animator->SetTrigger(correct ? "ShowCorrect" : "ShowWrong");
}

void WhacPosition::KnockDown() const {
    Owner().Get<Animator>()->SetTrigger("InstantDown");
}

void WhacPosition::Rest() {
    const Handle<BoxCollider> tapTarget = Owner().Get<BoxCollider>();
    tapTarget->SetEnabled(false);
    // The timer holds the collider's handle and not this component, so switching taps back on
    // reads nothing from the component.
    CallAfter(restSeconds, [tapTarget] { tapTarget->SetEnabled(true); });
}

void WhacPosition::OnColliderPressed() {
    // The second of two taps on Resume lands on the closing dialog, when the pause is already over.
    if (RaycastFunctions::IsPointerOnUI()) return;
    WhacAMoleController::instance->AnimateHammer(positionIndex);
}

}  // namespace minigames
