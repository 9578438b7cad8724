#pragma once

#include <cstdint>

namespace engine {

/// The clocks of the running world, in seconds.
class Time {
public:
    /// The game is always stepped at this rate, however fast it is drawn.
    static constexpr int framesPerSecond = 60;
    static constexpr float frameSeconds = 1.0f / framesPerSecond;

    /// Game time: scaled, and standing still while the application is paused.
    static float Now() { return static_cast<float>(state.game); }
    /// The game time that this frame covers.
    static float Delta() { return state.delta; }
    static float Real() { return static_cast<float>(state.real); }
    static int64_t Frame() { return state.frame; }

    static float Scale() { return state.scale; }
    /// 0 stops physics and waits in seconds, but not input or loading.
    static void SetScale(float scale) { state.scale = scale; }

private:
    friend class World;
    friend class Scheduler;

    struct State {
        double game;
        double real;
        int64_t frame;
        float delta;
        float scale;
    };
    static constexpr State start{.game = 0, .real = 0, .frame = 0, .delta = frameSeconds, .scale = 1};
    static inline State state = start;
};

}  // namespace engine
