#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace progression {

/// Tells the shop that its video has been watched.
struct ShopChannels {
    static inline Channel<> videoShopForCoinsWatchedEvent;
};

}  // namespace progression
