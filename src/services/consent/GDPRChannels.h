#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

#include <functional>

namespace services {

/// What the settings need of the consent flow.
struct GDPRChannels {
    static inline Channel<> showFormFromSettingsEvent;

    /// A loaded consent form can be shown again.
    static inline bool isFormAvailable = false;
    /// Answers whether remote configuration wants the settings to offer that form; unset means no.
    static inline std::function<bool()> isRevokeConsentRequired;
};

}  // namespace services
