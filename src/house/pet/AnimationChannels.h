#pragma once

#include "engine/core/Channel.h"
#include "framework/core/AnimationsList.h"
#include "framework/core/Namespaces.h"

namespace house {

/// How the framework reaches the pet's AnimationManager.
struct AnimationChannels {
    static inline Channel<> playInstantIdleEvent;
    static inline Channel<AnimationsList> playInteractiveAnimationEvent;
    static inline Channel<> playPreviousAnimationEvent;
    static inline Channel<> playNextAnimationEvent;
};

}  // namespace house
