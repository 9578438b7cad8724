#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace timetravel {

/// Asks the world selection to open the world on show.
struct WorldSelectionChannels {
    static inline Channel<> openSelectedWorldEvent;
};

}  // namespace timetravel
