#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace timetravel {

/// What other features tell the time machine.
struct CandyAndTimeMachineChannels {
    static inline Channel<> startCandySequenceEvent;
    static inline Channel<> candyNotCutEvent;

    /// Set once the pet is back from its first trip and the HUD may point at what to try next.
    static inline bool mainUIEnabled_tutorial = false;
};

}  // namespace timetravel
