#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace house {

/// What other features tell the food shop.
struct FoodShopChannels {
    /// Whether the plate is pressed, and the number of its food.
    static inline Channel<bool, int> animateFoodPlateEvent;
    static inline Channel<SwipeDirection> swipeFoodCategoryEvent;
    static inline Channel<> videoForFoodWatchedEvent;
};

}  // namespace house
