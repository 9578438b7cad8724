#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger as it is in this frame. Positions are screen pixels with the origin at the bottom left.
struct Touch {
    int fingerId = 0;  // Stays the same from Began to Ended. The mouse is finger 0.
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{};
    glm::vec2 delta{};  // Since the frame before.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// A player has only Back, which is Escape on a desktop. The others come from play scripts alone.
// clang-format off
enum class Key {
    Back, Space, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};
// clang-format on

/// What the player is doing in this frame. A press and its release never share a frame. Windows, play
/// scripts and tests put events in through InputFeed.
class Input {
public:
    /// The fingers on the screen, oldest first, including those lifted in this frame.
    static std::span<const Touch> Touches();

    /// The pointer is the mouse or the first finger. Its position stays where it was last seen.
    static bool PointerWentDown();
    static bool PointerIsHeld();
    static bool PointerWentUp();
    static glm::vec2 PointerPosition();

    static bool KeyWentDown(Key key);
    static bool KeyIsHeld(Key key);
    static bool KeyWentUp(Key key);
    /// As KeyWentDown, but hides the press from whoever asks later in this frame.
    static bool TakeKeyPress(Key key);

    /// In g; zero on a device without an accelerometer.
    static glm::vec3 Acceleration();
};

}  // namespace engine
