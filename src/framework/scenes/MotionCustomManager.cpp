/*
 * Hands a jump to the engine's Tween with the chosen easing, and returns at once without giving
 * the caller anything to wait on or stop it by.
 */
#include "framework/scenes/MotionCustomManager.h"

#include "engine/animation/Tween.h"
#include "engine/assets/ComponentRegistration.h"

namespace framework {
namespace {

const ComponentRegistration<MotionCustomManager> registration;

}  // namespace

void MotionCustomManager::MotionJump(Handle<Object> controlledObject, Vec3 endValue, float jumpPower,
                                     float duration, Ease ease) {
    Tween::Jump(std::move(controlledObject), endValue, jumpPower, duration).WithEase(ease);
}

}  // namespace framework
