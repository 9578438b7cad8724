#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace engine {

class Animator;

/// Steps the enabled animators, and resets those that are switched off when their object is deactivated.
class AnimatorSystem : public System {
public:
    static constexpr Phase phase = Phase::Animation;

    void Add(Animator& animator);
    void Step() override;

private:
    static void StepOne(Animator& animator);

    std::vector<Handle<Animator>> animators;
};

}  // namespace engine
