#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace progression {

/// Tells the daily gift that its video has been watched.
struct DailyRewardsChannels {
    static inline Channel<> dailyVideoWatchedEvent;
};

}  // namespace progression
