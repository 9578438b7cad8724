#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace services {

/// What other features tell the gift box.
struct RewardedPresentChannels {
    static inline Channel<> presentVideoWatchedEvent;
    /// Asks to show or to hide the box.
    static inline Channel<bool> setRewardedPresentEvent;
};

}  // namespace services
