#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace house {

/// The behaviour of the pet's states after which it goes back to idle: it reports each one's length as it is
/// entered. The AnimationManager takes the report, except in the rope game, whose pet directs itself.
struct ReturnToIdlePatch {
    /// For the rope game's pet. Carries the state's seconds.
    static inline Channel<float> swingfallStateEnteredEvent;

    static void OnStateEnter(float stateSeconds);
};

}  // namespace house
