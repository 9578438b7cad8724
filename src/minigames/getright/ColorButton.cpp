#include "minigames/getright/ColorButton.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Collider.h"
#include "framework/core/Constants.h"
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

// The tap that resumes the game ends when the pause is over, and must not also reach what lies behind.
void ColorButton::OnColliderPressed() {
    pressedThroughDialog = Constants::dialogActive;
}

void ColorButton::OnColliderClicked() {
    if (!pressedThroughDialog) GetRightGloobiesController::instance->ColorClicked(*this);
}

}  // namespace minigames
