#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace timetravel {

/// The arrows of the world selection.
struct WorldSelectionUIChannels {
    static inline Channel<> movePanelLeftEvent;
    static inline Channel<> movePanelRightEvent;
};

}  // namespace timetravel
