#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace timetravel {

/// Tells the end-of-world dialog that its video has been watched.
struct WorldRewardsChannels {
    static inline Channel<> timeTravelRewardsVideoWatchedEvent;
};

}  // namespace timetravel
