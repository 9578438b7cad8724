#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// The look of one room button, on the HUD or on the tutorial's screen.
struct MainButtonGraphic {
    static void Describe(Schema<MainButtonGraphic>& schema);

    /// The button of the current room is highlighted and lifted.
    void SetCurrent(bool current) const;
    void SetShown(bool shown) const;

    ModelReferenceId referenceId{};
    /// The highlight. Its parent is what is lifted or hidden.
    Handle<Object> activeEffect;
};

}  // namespace framework
