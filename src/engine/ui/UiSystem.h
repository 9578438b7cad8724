#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerListener.h"

namespace engine {

class Canvas;
struct Touch;

/// Knows the canvases, and turns the first finger that lands on one into presses, clicks and drags.
class UiSystem : public System {
public:
    static constexpr Phase phase = Phase::Input;

    /// The topmost object that takes a tap at this screen point: one with a pointer or drag listener, or with
    /// an image that `blocksTaps`. Other pictures and texts let taps through.
    static Handle<Object> ObjectAt(Vec2 point);
    /// The part of an object's rectangle that is on the screen and inside its masks, which may be empty.
    /// None for an object that is not on a canvas.
    static std::optional<Rect> ScreenRect(const Object& object);

    void Add(Canvas& canvas);
    /// The outermost canvases that are shown, from the bottom up.
    std::vector<Handle<Canvas>> ShownCanvases() const;

    void Step() override;

private:
    struct Press {
        int fingerId = 0;
        PointerEvent event;
        Handle<Object> pressed;
        Handle<Object> grabbed;
        bool dragging = false;
    };

    void Begin(const Touch& touch);
    void Move(const Touch& touch);
    void End(bool canceled);

    std::vector<Handle<Canvas>> canvases;
    std::optional<Press> press;
};

}  // namespace engine
