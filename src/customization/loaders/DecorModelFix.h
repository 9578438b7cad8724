#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace customization {

/// On a decor variant: keeps the room's built-in parts hidden for as long as the variant is shown.
class DecorModelFix : public Component {
public:
    /// Whether the built-in parts are to be shown.
    static inline Channel<bool> decorSegmentFixEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace customization
