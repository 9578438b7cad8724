/*
 * Queues finger and key events and gives the game one steady picture of them for each frame. The
 * feed's press, move, release and cancel calls only append to the queue. BeginFrame ages the
 * previous frame's state, then applies events in order until one has to wait, which holds back
 * those behind it too. A press and a release that arrive together are therefore seen on two
 * successive frames. Acceleration skips the queue and takes effect at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <variant>
#include <vector>

#include "engine/input/InputFeed.h"

namespace engine {
namespace {

constexpr int pointerFinger = 0;

using Keys = std::bitset<static_cast<std::size_t>(Key::Z) + 1>;

struct FingerEvent {
    TouchPhase phase;
    int fingerId;
    glm::vec2 position;
};

struct KeyEvent {
    Key key;
    bool down;
};

struct CancelEvent {};

/// Each Apply returns false when its event has to wait for the next frame.
struct InputState {
    Touch* Find(int fingerId) {
        const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    bool Apply(const FingerEvent& event) {
        Touch* touch = Find(event.fingerId);
        // A new touch has to show as Began for a whole frame, and a finished one has to be cleared
        // away before its finger can press again.
        if (touch != nullptr && (touch->phase == TouchPhase::Began || touch->IsOver())) return false;

        // Set even when there is no touch, so the pointer's position also follows moves made
        // without a press.
        if (event.fingerId == pointerFinger) pointerPosition = event.position;
        if (touch == nullptr) {
            // A move or release of a finger that is not down, for example after a cancel, is used
            // up without effect and does not block the queue.
            if (event.phase == TouchPhase::Began) {
                touches.push_back({.fingerId = event.fingerId, .position = event.position});
            }
            return true;
        }
        if (event.position != touch->position) touch->phase = TouchPhase::Moved;
        if (event.phase == TouchPhase::Ended) touch->phase = TouchPhase::Ended;
        // Moves within one frame add up: from (0, 0) by way of (3, 0) to (3, 4) gives a delta of
        // (3, 4).
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        return true;
    }

    bool Apply(const KeyEvent& event) {
        const auto index = static_cast<std::size_t>(event.key);
        // A key may change once a frame. When it already differs from the frame's start, its next
        // event waits, so that a quick tap is not lost.
        if (keys[index] != keysBefore[index]) return false;
        keys[index] = event.down;
        return true;
    }

    bool Apply(CancelEvent /*event*/) {
        const auto justBegan = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
        // Waits until fresh presses and key changes have had their frame, as cancelling now would
        // hide them.
        if (std::ranges::any_of(touches, justBegan) || keys != keysBefore) return false;
        for (Touch& touch : touches) {
            if (!touch.IsOver()) touch.phase = TouchPhase::Canceled;
        }
        // What was held stays in keysBefore, so these keys read as having gone up in this frame.
        keys.reset();
        return true;
    }

    std::deque<std::variant<FingerEvent, KeyEvent, CancelEvent>> waiting;
    std::vector<Touch> touches;
    glm::vec2 pointerPosition{};
    Keys keys;
    Keys keysBefore;
    glm::vec3 acceleration{};
};

InputState& State() {
    static InputState state;
    return state;
}

bool WasHeld(Key key) {
    return State().keysBefore[static_cast<std::size_t>(key)];
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return State().touches;
}

bool Input::PointerWentDown() {
    const Touch* touch = State().Find(pointerFinger);
    return touch != nullptr && touch->phase == TouchPhase::Began;
}

bool Input::PointerIsHeld() {
    const Touch* touch = State().Find(pointerFinger);
    return touch != nullptr && !touch->IsOver();
}

bool Input::PointerWentUp() {
    const Touch* touch = State().Find(pointerFinger);
    return touch != nullptr && touch->IsOver();
}

glm::vec2 Input::PointerPosition() {
    return State().pointerPosition;
}

bool Input::KeyWentDown(Key key) {
    return KeyIsHeld(key) && !WasHeld(key);
}

bool Input::KeyIsHeld(Key key) {
    return State().keys[static_cast<std::size_t>(key)];
}

bool Input::KeyWentUp(Key key) {
    return !KeyIsHeld(key) && WasHeld(key);
}

bool Input::TakeKeyPress(Key key) {
    if (!KeyWentDown(key)) return false;
    // Makes the key look held since before this frame, so KeyWentDown is false for whoever asks
    // next while KeyIsHeld stays true. The next BeginFrame overwrites the mark.
    State().keysBefore.set(static_cast<std::size_t>(key));
    return true;
}

glm::vec3 Input::Acceleration() {
    return State().acceleration;
}

void InputFeed::Press(int fingerId, glm::vec2 position) {
    State().waiting.emplace_back(FingerEvent{TouchPhase::Began, fingerId, position});
}

void InputFeed::Move(int fingerId, glm::vec2 position) {
    State().waiting.emplace_back(FingerEvent{TouchPhase::Moved, fingerId, position});
}

void InputFeed::Release(int fingerId, glm::vec2 position) {
    State().waiting.emplace_back(FingerEvent{TouchPhase::Ended, fingerId, position});
}

void InputFeed::CancelAll() {
    State().waiting.emplace_back(CancelEvent{});
}

void InputFeed::PressKey(Key key) {
    State().waiting.emplace_back(KeyEvent{key, true});
}

void InputFeed::ReleaseKey(Key key) {
    State().waiting.emplace_back(KeyEvent{key, false});
}

void InputFeed::SetAcceleration(glm::vec3 acceleration) {
    State().acceleration = acceleration;
}

void InputFeed::BeginFrame() {
    InputState& state = State();
    // Has to come before any event is applied, as both the key queries and Apply compare with the
    // state at the frame's start.
    state.keysBefore = state.keys;
    // Finished touches have been visible for their frame. Removing them here frees their finger
    // for a press that waits in the queue.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    // The visit picks the Apply for the event's type, and an event leaves the queue only once its
    // Apply has accepted it.
    const auto apply = [&state](const auto& event) { return state.Apply(event); };
    while (!state.waiting.empty() && std::visit(apply, state.waiting.front())) state.waiting.pop_front();
}

void InputFeed::Reset() {
    // Drops the waiting events too, along with the touches, keys, pointer position and
    // acceleration.
    State() = {};
}

}  // namespace engine
