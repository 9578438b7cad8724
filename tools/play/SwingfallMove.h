#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Math.h"

namespace play {

class Session;

/// One thing that a player does in a Swingfall level, and when: "1.2 cut 2", "2 pop", "2.5 blow 1",
/// "3 tap 1" on a rope's balloon, or "4 slide 1 X Y SECONDS" with a rope's hook.
struct SwingfallMove {
    enum class Verb { Cut, Pop, Blow, Tap, Slide };

    static SwingfallMove Parse(const std::string& text);

    /// With a finger, at once. Fails when the thing is not there, is off the screen, or does not give.
    void Make(Session& session) const;

    /// Counted from the start of the level.
    std::int64_t frame = 0;
    Verb verb = Verb::Cut;
    /// Of the rope or the horn.
    int number = 0;
    engine::Vec2 goal{0};
    double seconds = 0;
};

}  // namespace play
