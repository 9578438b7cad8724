#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace house {

/// What the sink and the pet tell the mirror's screen.
struct SinkUIChannels {
    enum class ActiveSinkUI { Toothbrush, Mustaches, Rings, Null, Teeth };
    /// The faces of the front toothbrush's button.
    enum class ToothbrushState { Buy, Video, Timer, Free };

    static inline Channel<ToothbrushState> setToothbrushButtonEvent;
    /// Carries the seconds that are left of a rental.
    static inline Channel<int> updateToothbrushTimerEvent;
    static inline Channel<int> setPriceEvent;
    static inline Channel<> rewardUserWithCoinsEvent;

    /// The zone that the sink chose before the screen opened.
    static inline ActiveSinkUI staticActiveSinkUI = ActiveSinkUI::Toothbrush;
};

}  // namespace house
