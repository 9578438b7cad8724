#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace progression {

/// What other features tell the pet's needs.
struct EnergyChannels {
    /// Raised at the end of every room load.
    static inline Channel<> checkEnergyEvent;
};

}  // namespace progression
