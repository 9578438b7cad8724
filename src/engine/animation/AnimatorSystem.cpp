/*
 * Walks a shared list of animator handles once per step, passing the live ones to StepOne, and
 * afterwards drops those that are gone or that are switched off and not frozen.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Animator.h"

namespace engine {

void AnimatorSystem::Add(Animator& animator) {
    const Handle<Animator> handle = animator;
    if (std::ranges::find(animators, handle) == animators.end()) animators.push_back(handle);
}

void AnimatorSystem::Step() {
    // An animator that another one shows joins the list, and is posed before it is first seen.
    std::size_t next = 0;
    while (next < animators.size()) {
        if (Animator* animator = animators[next++].Get()) Guard([animator] { StepOne(*animator); });
    }
    // A frozen animator stays listed even when disabled or inactive, because StepOne must still
    // see its object deactivated in order to clear the flag and reset it.
    std::erase_if(animators, [](const Handle<Animator>& animator) {
        return !animator || (!animator->IsActiveAndEnabled() && !animator->frozen);
    });
}

void AnimatorSystem::StepOne(Animator& animator) {
    const Object& object = animator.Owner();
    if (!object.IsActive()) {
        if (std::exchange(animator.frozen, false)) animator.Reset();
        return;
    }
    const bool paused = World::Current().IsPaused() && !object.RunsWhilePaused();
    if (animator.IsEnabled() && !paused) animator.Advance(AnimationSeconds(object, animator.unscaledTime));
}

}  // namespace engine
