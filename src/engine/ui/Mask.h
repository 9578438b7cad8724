#pragma once

#include "engine/ui/Canvas.h"

namespace engine {

/// Cuts off whatever reaches out of its object's rectangle, for the eye and for taps.
class Mask : public Component, public DrawModifier {
public:
    void BeginDraw(DrawContext& context) override;
    void EndDraw(DrawContext& context) override;
};

}  // namespace engine
