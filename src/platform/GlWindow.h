#pragma once

#include <memory>

struct SDL_Window;

namespace platform {

/// An SDL window with a current OpenGL ES 3.0 context: what Window and OffscreenContext have in common.
class GlWindow {
public:
    /// Throws StartError when there is no OpenGL ES 3. SDL's video must be running.
    GlWindow(int width, int height, unsigned flags);

    SDL_Window* Get() const { return window.get(); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace platform
