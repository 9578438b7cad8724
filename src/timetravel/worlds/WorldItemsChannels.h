#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace timetravel {

/// What passes between a world and its screen.
struct WorldItemsChannels {
    static constexpr int tasksPerWorld = 6;

    static inline Channel<> cancelAnimationAndReturnToIdleEvent;
    static inline Channel<> listenersAddedForWorldUIEvent;
    static inline Channel<> specAnimationVideoWatchedEvent;
    /// Carries the number of completed tasks.
    static inline Channel<float> updateWorldProgressEvent;

    /// Set when the world's task list is ready; the progress bar waits for it and clears it.
    static inline bool worldItemsScriptLoaded = false;
};

}  // namespace timetravel
