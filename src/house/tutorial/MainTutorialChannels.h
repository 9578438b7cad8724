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
    static inline Channel<ModelReferenceId, ModelReferenceId> activateMainTutorialUIWithExceptionEvent;
    static inline Channel<> disableAllButtonGraphicsEvent;
    static inline Channel<bool> setCloseButtonStateEvent;
    static inline Channel<bool, HandPointerLocation> setHandPointerEvent;
};

}  // namespace house
