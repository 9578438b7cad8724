#pragma once

#include "engine/math/Math.h"

namespace engine {

/// Where a finger on a canvas is, in screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the frame before.
    Vec2 delta{0};
};

/// For a component that answers presses on its object's rectangle. A press goes to the topmost thing under
/// the finger, and from there up to the nearest object that listens.
class PointerListener {
public:
    virtual ~PointerListener() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Also when an ancestor takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After a release on the object that was no drag.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// For a component that answers drags that start on its object's rectangle or on anything below the object.
class DragListener {
public:
    virtual ~DragListener() = default;
    /// A finger has come down and may go on to drag.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the finger has moved.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace engine
