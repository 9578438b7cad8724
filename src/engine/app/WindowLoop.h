#pragma once

#include <chrono>

#include "engine/app/FramePacer.h"
#include "engine/render/Renderer.h"
#include "platform/Window.h"

namespace engine {

/// Plays the current world in a window: steps it at its fixed rate, draws it, and sleeps in between.
class WindowLoop {
public:
    explicit WindowLoop(platform::Window& gameWindow) : window(gameWindow) {}

    /// Returns when the player, the system or the game has asked to end, and the game has quit.
    void Run();

private:
    bool ShouldEnd() const;
    double TakeElapsedSeconds();
    void Play(double seconds);

    platform::Window& window;
    Renderer renderer;
    FramePacer pacer;
    std::chrono::steady_clock::time_point lastTurn;
};

}  // namespace engine
