#pragma once

#include <string>

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace timetravel {

/// What the world selection's screen is told.
struct WorldSelectionUIChannels {
    static inline Channel<> movePanelLeftEvent;
    static inline Channel<> movePanelRightEvent;
    /// Carries the name of the world that has come to the centre, and its panel.
    static inline Channel<const std::string&, int> setCurrentWorldDataEvent;
    /// Whether the world that has come to the centre can be played, once the candy is cut.
    static inline Channel<bool> setCentredWorldUnlockedEvent;
    static inline Channel<bool> setHiddneButtonEvent;
};

}  // namespace timetravel
