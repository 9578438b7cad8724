#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace services {

/// How the scene-start loader reaches the AdsManager.
struct AdsChannels {
    /// Raised just before the loader closes, to log the session and whether its interstitial is loaded.
    static inline Channel<> logSessionStartEvent;
    static inline Channel<> showGameplayBannerEvent;
};

}  // namespace services
