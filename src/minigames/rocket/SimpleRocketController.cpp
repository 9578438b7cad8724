/*
 * Moves the rocket by dragging or by the MoveLeft and MoveRight operations, and switches it
 * between playing, paused and game over. A press records where the pointer and the rocket are, and
 * OnUpdate then moves the rocket at limited speed towards a target measured from there.
 * moveEnabled permits dragging, and moveActive marks a drag in progress.
 */
#include "minigames/rocket/SimpleRocketController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace minigames {
namespace {

const ComponentRegistration<SimpleRocketController> registration;

/// From the camera to the plane in which the game is played.
constexpr float playDepth = 10;
/// The steering buttons stop here, whatever the screen's width.
constexpr float steeringLimit = 2.2f;

Vec3 OnPlayPlane(Vec2 screenPoint) {
    return Camera::Main()->ScreenToWorldPoint({screenPoint, playDepth});
}

}  // namespace

void SimpleRocketController::Describe(Schema<SimpleRocketController>& schema) {
    schema.Required("capsule", &SimpleRocketController::capsule);
    schema.Field("moveSpeed", &SimpleRocketController::moveSpeed);
    schema.Field("moveRatio", &SimpleRocketController::moveRatio);
    schema.Field("moveY", &SimpleRocketController::moveY);
    schema.Field("yMinBorder", &SimpleRocketController::yMinBorder);
    schema.Field("yMaxBorder", &SimpleRocketController::yMaxBorder);
    schema.Field("leftTarget", &SimpleRocketController::leftTarget);
    schema.Field("rightTarget", &SimpleRocketController::rightTarget);
    schema.Operation("MoveLeft", &SimpleRocketController::MoveLeft);
    schema.Operation("MoveRight", &SimpleRocketController::MoveRight);
}

float SimpleRocketController::ScreenEdge() {
    // Projects the screen's far corner and takes its x. Its use as a border on both sides relies
    // on a camera centred on x 0.
    return OnPlayPlane(Screen::Size()).x;
}

void SimpleRocketController::AnimateLife() const {
    Owner().Get<Animator>()->SetTrigger("LifeUsed");
}

void SimpleRocketController::InvincibleAfterRevive() const {
    Owner().Get<Animator>()->SetTrigger("Revived");
}

void SimpleRocketController::GameOver() {
    SetIntact(false);
    Pause();
}

void SimpleRocketController::RestartGame() {
    SetIntact(true);
    Owner().SetPosition(awakePosition);
    Unpause();
}

void SimpleRocketController::Pause() {
    moveEnabled = false;
    moveActive = false;
}

void SimpleRocketController::Unpause() {
    moveEnabled = true;
    // A drag held through a pause does not resume. It takes a new press, which records fresh
    // starting points.
    moveActive = false;
}

void SimpleRocketController::MoveLeft() {
    // Tested before the step, so a step may end slightly past the limit. Only the outward
    // direction is then blocked, and the other button still works.
    if (Owner().Position().x >= -steeringLimit) SteerTowards(leftTarget);
}

void SimpleRocketController::MoveRight() {
    if (Owner().Position().x <= steeringLimit) SteerTowards(rightTarget);
}

void SimpleRocketController::SteerTowards(const Handle<Object>& target) {
    if (!target) return;
    Owner().SetPosition(MoveTowards(Owner().Position(), target->Position(), moveSpeed * Time::Delta()));
}

void SimpleRocketController::OnFirstFrame() {
    xBorders = ScreenEdge();
    // RestartGame puts the rocket back here.
    awakePosition = Owner().Position();
}

void SimpleRocketController::OnUpdate() {
    if (!moveEnabled) return;

    const Vec3 pointer = OnPlayPlane(Input::PointerPosition());
    if (Input::PointerWentDown()) {
        mouseDownPosition = pointer;
        startPosition = Owner().Position();
        moveActive = true;
    }
    if (!moveActive) return;

    Owner().SetPosition(MoveTowards(Owner().Position(), DragTarget(pointer), moveSpeed * Time::Delta()));
    // Cleared after the move, so the frame of the release still brings the rocket a step closer.
    if (!Input::PointerIsHeld()) moveActive = false;
}

Vec3 SimpleRocketController::DragTarget(Vec3 pointer) const {
    // Relative to the press, so the rocket does not jump to the finger. With a moveRatio of 2, a
    // rocket at x 1 and a drag from 0.5 to 0.8 give 1.6.
    const Vec3 wanted = startPosition + (pointer - mouseDownPosition) * moveRatio;
    // Starting from the current position keeps z, and also y unless moveY is set.
    Vec3 target = Owner().Position();
    target.x = std::clamp(wanted.x, -xBorders, xBorders);
    if (moveY) target.y = std::clamp(wanted.y, yMinBorder, yMaxBorder);
    return target;
}

// Relies on the rocket having at least two children, and on the first two being the parts to hide
// at game over.
void SimpleRocketController::SetIntact(bool intact) const {
    const Handle<Animator> animator = Owner().Get<Animator>();
    animator->Reset();
    animator->SetEnabled(intact);
    capsule->SetEnabled(intact);
    Owner().Child(0).SetActive(intact);
    Owner().Child(1).SetActive(intact);
}

}  // namespace minigames
