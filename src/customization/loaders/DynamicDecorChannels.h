#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace customization {

/// Asks the decor loader to show a variant.
struct DynamicDecorChannels {
    static inline Channel<EditableAssetClass> activate3DModelEvent;
};

}  // namespace customization
