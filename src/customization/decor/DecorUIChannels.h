#pragma once

#include "engine/core/Channel.h"
#include "engine/scene/Object.h"
#include "framework/core/Namespaces.h"

namespace customization {

/// The faces of the decor screen's action button.
enum class EditableAssetState { Active, Locked, Coins, Diamonds, Select };

/// What other features tell the decor screen.
struct DecorUIChannels {
    static inline Channel<> closeDecorScreenEvent;
    static inline Channel<EditableAssetState, int> setDecorButtonStateEvent;
    static inline Channel<bool> setDecorCameraStateEvent;
    static inline Channel<bool> setDecorMainButtonsHolderCollectionEvent;
    static inline Channel<bool, Handle<Object>> setDecorMainButtonsHolderEvent;
};

}  // namespace customization
