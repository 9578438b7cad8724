#pragma once

#include "engine/core/Channel.h"
#include "engine/scene/Object.h"
#include "framework/core/Namespaces.h"

namespace timetravel {

/// What other features tell the open trophy shelf.
struct TrophyRoomAssetsChannels {
    /// Carries the object under the pointer, which may be none.
    static inline Channel<Handle<Object>> checkSelectedItemEvent;
    static inline Channel<> checkReleasedItemEvent;
    static inline Channel<> closeTrophyAssetsEvent;
};

}  // namespace timetravel
