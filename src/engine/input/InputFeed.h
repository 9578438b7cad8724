#pragma once

#include "engine/input/Input.h"

namespace engine {

/// The writing side of Input. Events wait in order until BeginFrame, which lets each finger and key go down
/// or up at most once, so that even the quickest tap is seen as a press in one frame and a release in a
/// later one.
class InputFeed {
public:
    static void Press(int fingerId, glm::vec2 position);
    /// Finger 0 may also move while it is up: that is the mouse hovering.
    static void Move(int fingerId, glm::vec2 position);
    static void Release(int fingerId, glm::vec2 position);
    /// Takes every finger off the screen and lets go of every key, as when the game is put aside.
    static void CancelAll();

    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void SetAcceleration(glm::vec3 acceleration);

    /// Turns waiting events into what Input answers. Call it once before each step of the world.
    static void BeginFrame();
    /// Forgets all state and all waiting events.
    static void Reset();
};

}  // namespace engine
