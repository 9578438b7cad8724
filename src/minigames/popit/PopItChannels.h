#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// The close button of the pop-it scene.
struct PopItChannels {
    static inline Channel<> closePopItEvent;
};

}  // namespace minigames
