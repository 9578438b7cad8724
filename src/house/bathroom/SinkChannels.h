#pragma once

#include "engine/core/Channel.h"
#include "engine/scene/Object.h"
#include "framework/core/Namespaces.h"

namespace house {

enum class ToothbrushMoveDirection { Left, Right };

/// What other features tell the sink.
struct SinkChannels {
    /// Carries the object under the pointer, which may be none.
    static inline Channel<Handle<Object>> checkSelectedToothbrushEvent;
    static inline Channel<> checkReleasedToothbrushEvent;
    static inline Channel<> closeSinkEvent;
    static inline Channel<> returnToSinkMainEvent;
    static inline Channel<ToothbrushMoveDirection> swipeToothbrushEvent;
    static inline Channel<> toothbrushPanelOpenedEvent;
    static inline Channel<> unlockToothbrushEvent;
    static inline Channel<> watchedVideoForToothbrushEvent;
};

}  // namespace house
