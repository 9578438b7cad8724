#pragma once

#include "engine/scene/World.h"

namespace engine {

/// The time by which something on `object` moves on in this frame. Unscaled time ignores the time scale,
/// but like game time stands still in a pause, except on objects that run while paused.
inline float AnimationSeconds(const Object& object, bool unscaled) {
    if (World::Current().IsPaused()) return object.RunsWhilePaused() ? Time::frameSeconds : 0;
    return unscaled ? Time::frameSeconds : Time::Delta();
}

}  // namespace engine
