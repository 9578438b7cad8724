#pragma once

#include "engine/core/Channel.h"
#include "engine/scene/Object.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace house {

/// What other features tell the kitchen.
struct KitchenChannels {
    static inline Channel<Handle<Object>> checkSelectedItemEvent;
    static inline Channel<> checkReleasedItemEvent;
    static inline Channel<MovePlateDirection> movePlatesEvent;
    /// The inventory has grown without the kitchen's doing.
    static inline Channel<> refillPlatesEvent;
    static inline Channel<> resetKitchenEvent;
    static inline Channel<bool> setDecorComponentState;
    static inline Channel<bool> setKitchenTableMixerStateEvent;
    static inline Channel<bool> setPlatesHolderStateEvent;

    static inline bool isSafeToMoveFood = true;
};

}  // namespace house
