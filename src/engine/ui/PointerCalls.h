#pragma once

#include <vector>

#include "engine/assets/Call.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"

namespace engine {

/// Lets content bind operations to a finger that presses, drags and leaves its object's rectangle.
class PointerCalls : public Component, public PointerListener, public DragListener {
public:
    static void Describe(Schema<PointerCalls>& schema);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    std::vector<Call> onPress;
    std::vector<Call> onDrag;
    std::vector<Call> onRelease;
};

}  // namespace engine
