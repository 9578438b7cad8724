/*
 * Forces SDL's offscreen driver before video starts, because SDL picks its driver then, and opens
 * a hidden window.
 */
#include "platform/OffscreenContext.h"

#include <SDL2/SDL.h>

namespace platform {

OffscreenContext::OffscreenContext() {
    constexpr int size = 16;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    video.emplace();
    window.emplace(size, size, SDL_WINDOW_HIDDEN);
}

}  // namespace platform
