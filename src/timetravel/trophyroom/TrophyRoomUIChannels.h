#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

#include <string>

namespace timetravel {

/// What other features tell the trophy room's screen.
struct TrophyRoomUIChannels {
    static inline Channel<> disablePointersEvent;
    static inline Channel<bool> setDescriptionHolderStateEvent;
    static inline Channel<> trophyRoomBackButtonPressedEvent;
    static inline Channel<const std::string&> updateDescriptionEvent;
};

}  // namespace timetravel
