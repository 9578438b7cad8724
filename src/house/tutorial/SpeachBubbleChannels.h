#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace house {

/// What other features tell the pet's speech bubbles.
struct SpeachBubbleChannels {
    /// Hides the bubbles that ask for that room.
    static inline Channel<ModelReferenceId> disableSingleBubbleEvent;
};

}  // namespace house
