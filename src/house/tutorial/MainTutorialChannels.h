#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace house {

/// The places at which the tutorial's hand can point.
enum class HandPointerLocation {
    KitchenClick,
    BathroomClick,
    BedroomClick,
    Petting,
    Feeding,
    ToiletClick,
    BathtubClick,
    Soaping,
    Showering,
    BedClick,
    PotionClick,
    RopeCutting,
    LightsClick,
    CloseBathtubClick,
};

/// What the rooms and the pet tell the tutorial's screen.
struct MainTutorialChannels {
    static inline Channel<ModelReferenceId> activateMainTutorialUIEvent;
    /// The room that is shown, and the one to go to next.
    static inline Channel<ModelReferenceId, ModelReferenceId> activateMainTutorialUIWithExceptionEvent;
    static inline Channel<> disableAllButtonGraphicsEvent;
    static inline Channel<bool> setCloseButtonStateEvent;
    /// Hiding a pointer completes its step, and it cannot then be shown again.
    static inline Channel<bool, HandPointerLocation> setHandPointerEvent;
    /// Brings a pointer back after all, because the player's try at its step came to nothing.
    static inline Channel<HandPointerLocation> repeatHandPointerEvent;
};

}  // namespace house
