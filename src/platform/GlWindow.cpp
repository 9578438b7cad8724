#include "platform/GlWindow.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include "platform/StartError.h"

namespace platform {
namespace {

// A software renderer allocates and frees large blocks every frame. Handing them back to the system each
// time makes a frame up to three times as slow.
void KeepFreedMemory() {
    constexpr int megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
}

}  // namespace

GlWindow::GlWindow(int width, int height, unsigned flags)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window.reset(SDL_CreateWindow("Pibbohaven", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags | SDL_WINDOW_OPENGL));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw StartError("Pibbohaven needs OpenGL ES 3.0, which this computer does not offer.");
}

}  // namespace platform
