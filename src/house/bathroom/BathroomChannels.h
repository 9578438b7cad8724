#pragma once

#include "engine/core/Channel.h"
#include "engine/scene/Object.h"
#include "framework/core/Namespaces.h"

namespace house {

enum class SpongeMoveDirection { Left, Right };

/// What other features tell the bathroom.
struct BathroomChannels {
    /// Carries the object under the pointer, which may be none.
    static inline Channel<Handle<Object>> checkSelectedItemEvent;
    static inline Channel<> checkReleasedItemEvent;
    static inline Channel<> resetBathroomEvent;
    static inline Channel<SpongeMoveDirection> swipeSpongesEvent;
    static inline Channel<> videoForSoapWatchedEvent;

    /// True while a soap bottle is held.
    static inline bool spongeActive = false;
};

}  // namespace house
