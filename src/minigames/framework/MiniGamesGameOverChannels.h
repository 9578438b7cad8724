#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// Tells the game-over dialog that its video has been watched.
struct MiniGamesGameOverChannels {
    static inline Channel<> videoWatchedRewardUserEvent;
};

}  // namespace minigames
