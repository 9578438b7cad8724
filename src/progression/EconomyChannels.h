#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace progression {

/// How the framework reaches the wallet.
struct EconomyChannels {
    static inline Channel<CurrencyType, int> incrementValueEvent;
};

}  // namespace progression
