#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"

namespace engine {

/// Fades, tints or disarms everything at and below its object.
class UiGroup : public Component, public DrawModifier {
public:
    static void Describe(Schema<UiGroup>& schema);

    /// False when a group here or above is not interactable.
    static bool AllowsInteraction(const Object& object);

    void BeginDraw(DrawContext& context) override;
    void EndDraw(DrawContext& context) override;

    float alpha = 1;
    Color tint;
    /// When false its buttons and scroll views do nothing, but still cover what is behind them.
    bool interactable = true;
    /// When false taps pass through all of it.
    bool blocksTaps = true;
};

}  // namespace engine
