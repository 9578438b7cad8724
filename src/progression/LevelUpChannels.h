#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace progression {

/// Tells the level-up dialog that its video has been watched.
struct LevelUpChannels {
    static inline Channel<> videoForDoubleRewardWatchedEvent;
};

}  // namespace progression
