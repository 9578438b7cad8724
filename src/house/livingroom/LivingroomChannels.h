#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace house {

/// What the time machine tells the living room.
struct LivingroomChannels {
    static inline Channel<> pullCharacterEvent;
};

}  // namespace house
