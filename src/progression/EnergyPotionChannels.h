#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace progression {

/// What other features tell the bedroom's energy potion.
struct EnergyPotionChannels {
    static inline Channel<bool> setEnergyPotionsEvent;
    static inline Channel<> clickedOnPotionEvent;
    static inline Channel<> videoWatchedRewardUserEvent;
};

}  // namespace progression
