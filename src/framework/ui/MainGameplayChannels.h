#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// What the rooms and the loaders tell the room HUD.
struct MainGameplayChannels {
    /// Highlights that room's button. `Egypt` names no room: it only hides the plate controls.
    static inline Channel<ModelReferenceId> activateMainGameplayUIEvent;
    static inline Channel<MainUIButton> setMainUIButtonStateEvent;
    static inline Channel<FeatureReferenceId> setFeatureUIEvent;
    static inline Channel<> rewardUserWithCoinsEvent;
    static inline Channel<> disableAllHandPointersEvent;
};

}  // namespace framework
