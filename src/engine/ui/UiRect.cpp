/*
 * Works out an object's rectangle from its parent's, and keeps the object in place when its anchor
 * moves. NearestRect looks upwards for a rectangle, AnchoredArea cuts the anchored part out of it,
 * and Size adds the object's own size to that. FollowAnchor compares the pivot's point in that
 * area with the one it noted last, and shifts the local position by the difference.
 */
#include "engine/ui/UiRect.h"

#include <optional>

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Screen.h"
#include "engine/ui/Arrange.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

const ComponentRegistration<UiRect> registration;

std::optional<Rect> NearestRect(const Object* object) {
    for (; object; object = object->Parent().Get()) {
        if (const Handle<UiRect> rect = object->Get<UiRect>()) return rect->LocalRect();
        if (object->Get<Canvas>()) return Rect::Around(Vec2(0), Screen::Size());
    }
    return std::nullopt;
}

}  // namespace

void UiRect::Describe(Schema<UiRect>& schema) {
    schema.Field("size", &UiRect::size);
    schema.Property("anchor", nullptr, &UiRect::SetAnchor);
    schema.Field("pivot", &UiRect::pivot);
    schema.Field("inset", &UiRect::inset);
    schema.Field("ignoreLayout", &UiRect::ignoreLayout);
    schema.Field("grow", &UiRect::grow);
}

Rect UiRect::Of(const Object& object) {
    return NearestRect(&object).value_or(Rect{});
}

Rect UiRect::OnScreen(const Object& object) {
    const Rect local = Of(object);
    const auto corner = [&](float x, float y) {
        return Vec2(object.LocalToWorld(Vec3(local.At({x, y}), 0)));
    };
    Rect box{corner(0, 0), corner(0, 0)};
    // All four corners count, since the object may be turned.
    for (const Vec2& point : {corner(0, 1), corner(1, 0), corner(1, 1)}) {
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Rect UiRect::LocalRect() const {
    const Vec2 extent = Size();
    return Rect::FromSize(-extent * pivot, extent);
}

Vec2 UiRect::Size() const {
    // A rect that does not stretch need not ask all that are above it.
    if (anchors.min == anchors.max) return size - Vec2(inset.x + inset.z, inset.y + inset.w);
    return size + AnchoredArea().Size();
}

void UiRect::SetSize(Vec2 value) {
    // Over a stretch of 380, a value of 300 is stored as -80, which Size adds to the 380 again.
    size = value - AnchoredArea().Size();
}

Vec2 UiRect::AnchoredPosition() const {
    return Vec2(Owner().LocalPosition()) - followedPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    // `followedPoint` has to be up to date before the position is counted from it.
    FollowAnchor();
    Owner().SetLocalPosition(Vec3(followedPoint + position, Owner().LocalPosition().z));
}

void UiRect::SetAnchors(const Rect& area) {
    anchors = area;
    if (followedParent) FollowAnchor();
}

void UiRect::SetTopOffset(float offset) {
    inset.w = -offset;
    FollowAnchor();
}

void UiRect::FollowAnchor() {
    Object& object = Owner();
    const Vec2 point = AnchoredArea().At(pivot);
    // After a move to another parent the new point is only noted, as the local position already
    // counts from that parent. On the first call nothing has been noted, so the shift from zero
    // turns a position counted from the anchor into an ordinary one.
    const bool reparented = followedParent && followedParent != object.Parent();
    if (!reparented && point != followedPoint) {
        // An anchor point that goes from 200 to 250 takes an object at 180 to 230.
        object.SetLocalPosition(object.LocalPosition() + Vec3(point - followedPoint, 0));
    }
    followedPoint = point;
    followedParent = object.Parent();
}

void UiRect::OnEnable() {
    if (followedParent) {
        FollowAnchor();
    } else {
        ArrangeTree(Owner());
    }
}

Rect UiRect::AnchoredArea() const {
    // A template is built before it has a parent. Most then go on a canvas, and so are in place from the
    // start.
    const Rect outer = NearestRect(Owner().Parent().Get()).value_or(Rect::Around(Vec2(0), Screen::Size()));
    return {outer.At(anchors.min) + Vec2(inset.x, inset.y), outer.At(anchors.max) - Vec2(inset.z, inset.w)};
}

}  // namespace engine
