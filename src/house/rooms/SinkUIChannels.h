#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace house {

/// What the sink and the pet tell the mirror's screen.
struct SinkUIChannels {
    enum class ActiveSinkUI { Toothbrush, Mustaches, Rings, Null, Teeth };

    static inline Channel<> rewardUserWithCoinsEvent;

    /// The zone that the sink chose before the screen opened.
    static inline ActiveSinkUI staticActiveSinkUI = ActiveSinkUI::Toothbrush;
};

}  // namespace house
