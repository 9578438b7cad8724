/*
 * Slides a content object within its parent's rectangle. During a drag, OnDrag places the content
 * from the finger, and OnLateUpdate measures the velocity from how far the content went in the
 * frame. After the drag, Coast spends that velocity and brings content that is past its ends back,
 * with Overshoot telling how far that is. All of them move the content through MoveTo, which
 * leaves a switched-off axis alone.
 */
#include "engine/ui/ScrollView.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Arrange.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

const ComponentRegistration<ScrollView> registration;

/// How much of a frame's own speed goes into the velocity during a drag.
constexpr float speedSmoothing = 0.35f;
/// How far the content can be pulled beyond its ends, at most.
constexpr float stretchLimit = 400;
/// Beyond the ends: the share of the way back made each frame, and the share of the speed that is kept.
constexpr float springBack = 0.16f;
constexpr float stretchedGlide = 0.6f;
constexpr float restingSpeed = 4;
constexpr float restingOvershoot = 0.2f;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Required("content", &ScrollView::content);
    schema.Field("horizontal", &ScrollView::horizontal);
    schema.Field("vertical", &ScrollView::vertical);
    schema.Field("movement", &ScrollView::movement);
    schema.Field("inertia", &ScrollView::inertia);
    schema.Field("glide", &ScrollView::glide);
    schema.Operation("ScrollToStart", &ScrollView::ScrollToStart);
}

Object& ScrollView::Viewport() const {
    return *content->Owner().Parent();
}

Vec2 ScrollView::ViewportSize() const {
    return UiRect::Of(Viewport()).Size();
}

void ScrollView::ScrollToStart() {
    // The sizes read below must be those of the finished layout.
    ArrangeTree(content->Owner());
    const Vec2 topLeft(0, 1);
    MoveTo(UiRect::Of(Viewport()).At(topLeft) - content->LocalRect().At(topLeft));
    // Small content cannot keep its top at the view's: 100 high in a view 300 high, both with
    // centred pivots, it was just put at 100 and now returns to 0.
    MoveTo(Position() - Overshoot(Position()));
    velocity = Vec2(0);
}

void ScrollView::OnGrab(const PointerEvent& /*event*/) {
    velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = UiGroup::AllowsInteraction(Owner());
    lastPosition = Position();
    // The delta is taken off because OnDrag follows with the same event: the content then moves by
    // this step alone, without a jump.
    grip = lastPosition - ToViewport(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const Vec2 wanted = ToViewport(event.position) + grip;
    const Vec2 overshoot = Overshoot(wanted);
    // The content follows half the finger's way at first, is 200 out for an overshoot of 800, and
    // never quite reaches `stretchLimit`.
    const Vec2 stretch = overshoot * stretchLimit / (glm::abs(overshoot) + 2 * stretchLimit);
    MoveTo(wanted - overshoot + (movement == Movement::Elastic ? stretch : Vec2(0)));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    dragging = false;
}

void ScrollView::OnLateUpdate() {
    if (!inertia) velocity = Vec2(0);
    if (!dragging) {
        // Runs without inertia too, as stretched content still has to spring back.
        Coast();
    } else if (inertia) {
        velocity = Lerp(velocity, (Position() - lastPosition) / Time::frameSeconds, speedSmoothing);
    }
    lastPosition = Position();
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = Vec2(0);
}

void ScrollView::Coast() {
    Vec2 position = Position() + velocity * Time::frameSeconds;
    const Vec2 overshoot = Overshoot(position);
    for (int axis = 0; axis < 2; ++axis) {
        if (overshoot[axis] == 0) {
            // Two frames of half a second keep 0.12 of the speed, just as one of a second does.
            velocity[axis] *= std::pow(glide, Time::frameSeconds);
        } else if (movement == Movement::Clamped || std::abs(overshoot[axis]) < restingOvershoot) {
            position[axis] -= overshoot[axis];
            velocity[axis] = 0;
        } else {
            position[axis] -= overshoot[axis] * springBack;
            velocity[axis] *= stretchedGlide;
        }
        if (std::abs(velocity[axis]) < restingSpeed) velocity[axis] = 0;
    }
    MoveTo(position);
}

Vec2 ScrollView::Position() const {
    return Vec2(content->Owner().LocalPosition());
}

void ScrollView::MoveTo(Vec2 position) {
    Object& object = content->Owner();
    Vec3 moved = object.LocalPosition();
    if (horizontal) moved.x = position.x;
    if (vertical) moved.y = position.y;
    if (moved != object.LocalPosition()) object.SetLocalPosition(moved);
}

Vec2 ScrollView::ToViewport(Vec2 screenPoint) const {
    return Vec2(Viewport().WorldToLocal(Vec3(screenPoint, 0)));
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (movement == Movement::Unrestricted) return Vec2(0);
    const Rect view = UiRect::Of(Viewport());
    // Content smaller than the view is padded round its pivot, and so has just one place to rest.
    const Vec2 size = glm::max(content->Size(), view.Size());
    // With a view from -150 to 150, content 500 high and a centred pivot, `highest` is 100 and the
    // lowest place -100, so a position of 130 is 30 too far.
    const Vec2 highest = view.min + size * content->pivot;
    return position - glm::clamp(position, highest - (size - view.Size()), highest);
}

}  // namespace engine
