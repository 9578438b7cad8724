#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/GlWindow.h"
#include "platform/PictureArea.h"
#include "platform/Video.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace platform {

/// Something the player did with a finger, the mouse or the back key.
struct WindowEvent {
    enum class Kind { Press, Move, Release, BackDown, BackUp };

    Kind kind = Kind::Move;
    int fingerId = 0;
    /// In fractions of the picture, from its bottom left. A drag may leave the range 0 to 1.
    float x = 0;
    float y = 0;
};

/// The game's window: resizable, sharp on dense displays, and always showing a portrait picture.
class Window {
public:
    /// Throws StartError when there is no display or no OpenGL ES 3.
    Window();

    /// Takes in all that has happened since the last call.
    std::vector<WindowEvent> Poll();

    bool IsMinimized() const { return minimized; }
    /// The player closed the window, or the program got SIGTERM or SIGINT.
    bool IsClosing() const;

    PictureArea Picture() const;
    void Present();

private:
    std::optional<WindowEvent> Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    std::optional<WindowEvent> MouseEvent(WindowEvent::Kind kind, int x, int y) const;
    std::optional<WindowEvent> FingerEvent(WindowEvent::Kind kind, const SDL_TouchFingerEvent& finger);
    /// The position is in fractions of the window, from its top left. A press on the bars is nothing.
    std::optional<WindowEvent> PointerEvent(WindowEvent::Kind kind, int fingerId, float x, float y) const;
    int FreeFingerId() const;

    Video video;
    GlWindow window;
    std::map<std::int64_t, int> fingerIds;
    bool minimized = false;
    bool closed = false;
};

}  // namespace platform
