#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

#include <string>

namespace services {

/// How the framework reaches analytics.
struct AnalyticsChannels {
    /// Carries the name of a first-time step.
    static inline Channel<const std::string&> logFTUEEvent;
};

}  // namespace services
