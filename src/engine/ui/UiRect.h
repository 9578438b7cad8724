#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

/// Gives an object a rectangle, and pins it to a part of its parent's. An object without one has its
/// parent's rectangle.
///
/// Content counts `position` from the anchor. The object's local position remains an ordinary one, counted
/// from the parent's pivot and free for code and clips to change: it is only shifted when the anchor moves.
class UiRect : public Component {
public:
    static void Describe(Schema<UiRect>& schema);

    /// The rectangle of any object, in its own space.
    static Rect Of(const Object& object);
    /// The upright box round it on the screen, for an object on a canvas.
    static Rect OnScreen(const Object& object);

    Rect LocalRect() const;
    Vec2 Size() const;
    void SetSize(Vec2 value);

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// In fractions of the parent's rectangle. A change keeps the anchored position.
    void SetAnchors(const Rect& area);
    void SetAnchor(Anchor anchor) { SetAnchors(AnchorArea(anchor)); }

    /// How far the top edge of a stretched rectangle lies above its anchor.
    float TopOffset() const { return -inset.w; }
    void SetTopOffset(float offset);

    /// Moves the object by as much as its anchor has moved since the last call. Canvases call it every frame.
    void FollowAnchor();

    /// The point of the rectangle at which the object sits, turns and scales.
    Vec2 pivot{0.5f};
    /// Keeps the parent's Layout from placing it.
    bool ignoreLayout = false;
    /// In the parent's row or column, it also takes the room that its neighbours leave, or gives up what
    /// they lack.
    bool grow = false;

private:
    void OnBuilt() override { FollowAnchor(); }
    void OnEnable() override;

    Rect AnchoredArea() const;

    /// Along a stretched axis it is added to the stretch.
    Vec2 size{0};
    Rect anchors = AnchorArea(Anchor::Center);
    /// Draws the anchors in from the left, bottom, right and top.
    Vec4 inset{0};
    Vec2 followedPoint{0};
    Handle<Object> followedParent;
};

}  // namespace engine
