#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace house {

/// The faces of the buy-or-select button.
enum class ButtonType { Selected, Select, Coins, Diamonds, Video, Locked };

/// What dress-up tells the buy-or-select button of the wardrobe and the mirror.
struct DressUpUIHelperChannels {
    static inline Channel<> buttonSelectedEvent;
    static inline Channel<ButtonType> setActiveButtonEvent;
    static inline Channel<CategoryType> setActiveWardrobeUIEvent;
};

}  // namespace house
