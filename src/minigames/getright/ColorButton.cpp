#include "minigames/getright/ColorButton.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Collider.h"
#include "framework/input/RaycastFunctions.h"
#include "minigames/getright/GetRightGloobiesController.h"

namespace minigames {
namespace {

const ComponentRegistration<ColorButton> registration;

}  // namespace

void ColorButton::Describe(Schema<ColorButton>& schema) {
    schema.Field("buttonType", &ColorButton::buttonType);
    schema.Field("colorIndex", &ColorButton::colorIndex);
    schema.Field("gloobiesAnimator", &ColorButton::gloobiesAnimator);
}

void ColorButton::Disable() {
    Log::Info("Disable coll {}", Owner().name);
    Owner().Get<BoxCollider>()->SetEnabled(false);
}

void ColorButton::Jump() {
    gloobiesAnimator->SetTrigger("Jump");
}

Vec3 ColorButton::GetGloobiesPosition() const {
    return gloobiesAnimator->Owner().Position();
}

void ColorButton::OnColliderPressed() {
    // The pause is over by the end of the tap that resumes it, which must not also reach the board.
    pressedThroughDialog = RaycastFunctions::IsPointerOnUI();
}

void ColorButton::OnColliderClicked() {
    if (!pressedThroughDialog) GetRightGloobiesController::instance->ColorClicked(*this);
}

}  // namespace minigames
