/*
 * Starts and stops SDL's video, leaving signals to the program and muting the error stream only
 * during the start.
 */
#include "platform/Video.h"

#include <SDL2/SDL.h>

#include "platform/MutedErrorStream.h"
#include "platform/StartError.h"

namespace platform {

Video::Video() {
    const MutedErrorStream muted;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartError(noDisplayMessage);
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform
