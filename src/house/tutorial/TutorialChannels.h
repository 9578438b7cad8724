#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace house {

/// Tells the tutorial which room has been entered.
struct TutorialChannels {
    static inline Channel<ModelReferenceId> setTutorialForRoomEvent;
};

}  // namespace house
