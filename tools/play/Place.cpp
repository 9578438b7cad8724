/*
 * Turns what a script points at into a point on the screen, or into the reason why there is none.
 * The constructor keeps either pixels or a path, and Find resolves it anew on each call, so a
 * Place follows an object that moves. ToPress and ToUse demand a point that a finger reaches;
 * ToMoveTo does not.
 */
#include "Place.h"

#include <algorithm>

#include "Patch.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace play {

using namespace engine;

namespace {

/// The parts that take touches, or else those that are drawn, or else the spot that the object marks.
std::vector<Patch> PatchesToAimAt(Object& object) {
    const std::vector<Patch> all = PatchesInTree(object);
    std::vector<Patch> touchable = all;
    std::erase_if(touchable, [](const Patch& patch) { return patch.kind == Patch::Kind::Picture; });
    if (!touchable.empty()) return touchable;
    return all.empty() && !object.GetInChildren<Drawable>() ? MarkerPatches(object) : all;
}

Place::Aim AimAt(Object& object, bool mayBeCovered) {
    const std::vector<Patch> patches = PatchesToAimAt(object);
    if (patches.empty()) return {{}, fmt::format("{} {}", object.Path(), ExplainAbsence(object))};
    // When covering is allowed, the first patch alone decides, without any test of its points.
    const Vec2 middle = patches.front().area.Center();
    if (mayBeCovered) return {middle, {}};

    for (const Patch& patch : patches) {
        for (const Vec2& point : patch.SamplePoints()) {
            if (patch.IsReachedAt(point)) return {point, {}};
        }
    }
    // Every sample point has failed by now; the middle of the first patch stands for all of them
    // in the message.
    const Handle<Object> cover = patches.front().CoverAt(middle);
    return {{},
            fmt::format("{} {}", object.Path(), cover ? "is covered by " + cover->Path() : "takes no taps")};
}

}  // namespace

Vec2 Place::Aim::Point() const {
    if (!point) throw Failure(obstacle);
    return *point;
}

Place::Place(Arguments& arguments) {
    if (arguments.NextIsNumber()) {
        // The braces matter: they guarantee that x is read before y, which parentheses would not.
        pixels = Vec2{arguments.Number(), arguments.Number()};
    } else {
        path = arguments.Text();
    }
}

Place::Aim Place::ToPress() const {
    if (pixels && !Rect{Vec2(0), Screen::Size()}.Contains(*pixels)) return {{}, "that point is off screen"};
    return Find(false);
}

Place::Aim Place::ToUse() const {
    Aim aim = ToPress();
    // Looks at what is really under the point, as the button may be a parent of the widget that
    // was hit.
    const Handle<Object> widget = aim.point ? UiSystem::ObjectAt(*aim.point) : nullptr;
    const Handle<Button> button = widget ? widget->GetInParents<Button>() : nullptr;
    if (button && !button->IsInteractable()) return {{}, button->Owner().Path() + " is disabled"};
    return aim;
}

Place::Aim Place::ToMoveTo() const {
    return Find(true);
}

Place::Aim Place::Find(bool mayBeCovered) const {
    if (pixels) return {pixels, {}};
    std::optional<Aim> firstMiss;
    for (Object* object : ObjectsNamed(path)) {
        Aim aim = AimAt(*object, mayBeCovered);
        if (aim.point) return aim;
        // Any match that can be reached wins; if none can, the first one's obstacle is reported.
        if (!firstMiss) firstMiss = aim;
    }
    return firstMiss.value_or(Aim{{}, fmt::format("there is no object \"{}\"", path)});
}

}  // namespace play
