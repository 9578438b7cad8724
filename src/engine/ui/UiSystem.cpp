/*
 * Turns touches into pointer and drag calls on the objects beneath them, one finger at a time.
 * Step first carries on the press that is under way, through Move and End, and then lets a touch
 * that has just landed Begin a new one if none is left. ObjectAt decides what is touched: it takes
 * the shown canvases from the top down and searches each tree with TopmostAt. A second system lays
 * out the same shown canvases.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Arrange.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

/// A finger that has moved less than this many pixels is still tapping.
constexpr float dragThreshold = 24;

/// Lays the canvases out once everything has had its turn to move them.
class CanvasLayoutSystem : public System {
public:
    static constexpr Phase phase = Phase::Layout;

    void Step() override {
        for (const Handle<Canvas>& canvas : World::GetSystem<UiSystem>().ShownCanvases()) {
            canvas->FitToScreen();
            Guard([&] { ArrangeTree(canvas->Owner()); });
        }
    }
};

template <class T>
T* Enabled(const Object& object) {
    for (const auto& component : object.Components()) {
        T* match = dynamic_cast<T*>(component.get());
        if (match && component->IsEnabled()) return match;
    }
    return nullptr;
}

// Goes up from the touched object, so that a press on a button's picture reaches the button. Null
// when nothing above listens.
template <class Listener>
Handle<Object> NearestWith(Handle<Object> object) {
    while (object && !Enabled<Listener>(*object)) object = object->Parent();
    return object;
}

bool TakesTaps(const Object& object) {
    const Image* image = Enabled<Image>(object);
    return (image && image->blocksTaps) || Enabled<PointerListener>(object) || Enabled<DragListener>(object);
}

bool Covers(const Object& object, Vec2 point) {
    // An object scaled to nothing maps every point to its own origin, which the first test rules out.
    const Rect box = UiRect::OnScreen(object);
    // The box round a turned object is larger than the object, so the point is tested again in the
    // object's own space.
    return !box.IsEmpty() && box.Contains(point) &&
           UiRect::Of(object).Contains(Vec2(object.WorldToLocal(Vec3(point, object.Position().z))));
}

Object* TopmostAt(Object& object, Vec2 point) {
    if (!object.IsActive()) return nullptr;
    if (const UiGroup* group = Enabled<UiGroup>(object); group && !group->blocksTaps) return nullptr;
    if (Enabled<Mask>(object) && !UiRect::OnScreen(object).Contains(point)) return nullptr;
    // Later siblings come first, and children before their parent. A child is tried even where the
    // point is outside the parent's rectangle, so one that sticks out can be hit unless a Mask
    // cuts it off.
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        if (Object* found = TopmostAt(object.Child(index), point)) return found;
    }
    return TakesTaps(object) && Covers(object, point) ? &object : nullptr;
}

bool IsAwake(const Handle<Object>& object) {
    return object && (!World::Current().IsPaused() || object->RunsWhilePaused());
}

template <class Listener>
void Send(const Handle<Object>& object, void (Listener::*callback)(const PointerEvent&), PointerEvent event) {
    if (object) object->Notify<Listener>([&](Listener& listener) { (listener.*callback)(event); });
}

/// Sibling indices from the root down, which sort as the scene does.
std::vector<int> PlaceInScene(Handle<Object> object) {
    // Compared as vectors, {0, 2} comes before {0, 2, 1}, and that before {0, 3}: a parent, its
    // child, its next sibling.
    std::vector<int> place;
    for (; object; object = object->Parent()) place.insert(place.begin(), object->SiblingIndex());
    return place;
}

}  // namespace

Handle<Object> UiSystem::ObjectAt(Vec2 point) {
    for (auto shown = World::GetSystem<UiSystem>().ShownCanvases(); !shown.empty(); shown.pop_back()) {
        if (Object* found = TopmostAt(shown.back()->Owner(), point)) return found;
    }
    return nullptr;
}

std::optional<Rect> UiSystem::ScreenRect(const Object& object) {
    if (!object.GetInParents<Canvas>()) return std::nullopt;
    Rect seen = UiRect::OnScreen(object).Intersection({Vec2(0), Screen::Size()});
    // Starts at the parent, so an object's own mask does not count for it.
    for (Handle<Object> above = object.Parent(); above; above = above->Parent()) {
        if (Enabled<Mask>(*above)) seen = seen.Intersection(UiRect::OnScreen(*above));
    }
    return seen;
}

void UiSystem::Add(Canvas& canvas) {
    World::GetSystem<CanvasLayoutSystem>();
    // Drops canvases that are gone, and this one if it is known, so that it is listed once however
    // often it is added.
    std::erase_if(canvases, [&](const Handle<Canvas>& known) { return !known || known.Get() == &canvas; });
    canvases.emplace_back(canvas);
}

std::vector<Handle<Canvas>> UiSystem::ShownCanvases() const {
    std::vector<Handle<Canvas>> shown;
    for (const Handle<Canvas>& canvas : canvases) {
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsOutermost()) shown.push_back(canvas);
    }
    std::sort(shown.begin(), shown.end(), [](const Handle<Canvas>& a, const Handle<Canvas>& b) {
        return a->order != b->order ? a->order < b->order
                                    : PlaceInScene(a->Owner()) < PlaceInScene(b->Owner());
    });
    return shown;
}

void UiSystem::Step() {
    const std::span<const Touch> touches = Input::Touches();
    // The old press is dealt with first, so a finger that lands just as the last one lifts can
    // still begin its own.
    if (press) {
        const auto touch = std::ranges::find(touches, press->fingerId, &Touch::fingerId);
        if (touch == touches.end() || touch->phase == TouchPhase::Canceled) {
            End(true);
        } else {
            Move(*touch);
            if (touch->IsOver()) End(false);
        }
    }
    for (const Touch& touch : touches) {
        if (!press && touch.phase == TouchPhase::Began) Begin(touch);
    }
}

void UiSystem::Begin(const Touch& touch) {
    const Handle<Object> touched = ObjectAt(touch.position);
    if (!IsAwake(touched)) return;
    // For a button in a scroll view, the button is `pressed` and the view `grabbed`. With neither,
    // the press is held all the same and keeps other fingers out until it ends.
    press = Press{.fingerId = touch.fingerId,
                  .event = {.position = touch.position, .pressPosition = touch.position},
                  .pressed = NearestWith<PointerListener>(touched),
                  .grabbed = NearestWith<DragListener>(touched)};
    Send(press->pressed, &PointerListener::OnPointerDown, press->event);
    Send(press->grabbed, &DragListener::OnGrab, press->event);
}

void UiSystem::Move(const Touch& touch) {
    PointerEvent& event = press->event;
    event.delta = touch.position - event.position;
    event.position = touch.position;
    if (!IsAwake(press->grabbed) || event.delta == Vec2(0)) return;

    if (!press->dragging && glm::distance(event.position, event.pressPosition) >= dragThreshold) {
        press->dragging = true;
        // Once a drag starts, a button inside a scroll view is let go without a click. An object
        // that is both stays pressed until the finger lifts.
        if (press->pressed != press->grabbed) {
            Send(std::exchange(press->pressed, nullptr), &PointerListener::OnPointerUp, event);
        }
        Send(press->grabbed, &DragListener::OnBeginDrag, event);
    }
    if (press->dragging) Send(press->grabbed, &DragListener::OnDrag, event);
}

void UiSystem::End(bool canceled) {
    // The press is cleared before the listeners are told, so the calls below work from this copy.
    const Press ended = *std::exchange(press, std::nullopt);
    // A click needs the finger to lift over the same listener that it went down on, without having
    // dragged.
    const bool clicked = !canceled && !ended.dragging && IsAwake(ended.pressed) &&
                         NearestWith<PointerListener>(ObjectAt(ended.event.position)) == ended.pressed;
    Send(ended.pressed, &PointerListener::OnPointerUp, ended.event);
    if (clicked) Send(ended.pressed, &PointerListener::OnPointerClick, ended.event);
    if (ended.dragging) Send(ended.grabbed, &DragListener::OnEndDrag, ended.event);
}

}  // namespace engine
