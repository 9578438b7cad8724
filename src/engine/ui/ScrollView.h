#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"

namespace engine {

class UiRect;

/// Lets a finger slide `content`, a child of the viewport, and lets it glide on when it is flicked. It runs
/// on real time, and follows the content when code moves it.
class ScrollView : public Component, public DragListener {
public:
    /// What happens at the content's ends: it stretches and springs back, it stops, or nothing.
    enum class Movement { Elastic, Clamped, Unrestricted };

    static void Describe(Schema<ScrollView>& schema);

    /// The content's parent, usually the scroll view's own object.
    Object& Viewport() const;
    Vec2 ViewportSize() const;

    /// Shows the top, or the left end, and stands still.
    void ScrollToStart();

    void OnGrab(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Handle<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    /// The fraction of its speed that a glide keeps after a second.
    float glide = 0.12f;
    /// In the viewport's units a second.
    Vec2 velocity{0};

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    Vec2 Position() const;
    void MoveTo(Vec2 position);
    Vec2 ToViewport(Vec2 screenPoint) const;
    /// How far the content, if it were at `position`, would be beyond its ends.
    Vec2 Overshoot(Vec2 position) const;
    void Coast();

    bool dragging = false;
    /// From the finger to the content, for as long as the drag lasts.
    Vec2 grip{0};
    Vec2 lastPosition{0};
};

}  // namespace engine
