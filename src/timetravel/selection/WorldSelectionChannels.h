#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace timetravel {

/// What other features ask of the world selection.
struct WorldSelectionChannels {
    static inline Channel<> openSelectedWorldEvent;
    /// Unlocks the world on show, whatever the player's level.
    static inline Channel<> unlockWorldEvent;
};

}  // namespace timetravel
