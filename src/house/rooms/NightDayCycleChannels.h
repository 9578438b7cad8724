#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace house {

/// Tells whatever looks different at night that the lights have been switched.
struct NightDayCycleChannels {
    /// True means night.
    static inline Channel<bool> setNightStateEvent;
};

}  // namespace house
