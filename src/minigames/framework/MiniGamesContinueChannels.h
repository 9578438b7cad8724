#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// Tells the revive dialog that its video has been watched.
struct MiniGamesContinueChannels {
    static inline Channel<> interstitialVideoForReviveEvent;
};

}  // namespace minigames
