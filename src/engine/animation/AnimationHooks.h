#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/Pipeline.h"

// What the game lends to animation content. Keep a Registered<StateBehaviour> or <ClipSoundPlayer> in an
// unnamed namespace of the source file that provides it.

namespace engine {

class Animator;

/// Code that a state names with `behaviour:`, run each time the state is entered.
struct StateBehaviour {
    std::string_view name;
    std::function<void(Animator& animator, float stateSeconds)> onEnter;
};

/// Gives a meaning to the names that clips write after `sound:`.
struct ClipSoundPlayer {
    std::function<bool(std::string_view name)> knows;
    std::function<void(std::string_view name)> play;
};

}  // namespace engine
