#pragma once

#include <cstdint>

namespace engine {

/// A repeatable stream of random numbers. Decoration draws from a stream of its own, so that it never
/// changes what happens in the game.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state(seed) {}

    uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float low, float high);
    /// Excludes `high`; an empty range gives `low`.
    int Range(int low, int high);

private:
    uint64_t state;
};

/// The game's own stream.
class Random {
public:
    static void Seed(uint64_t seed) { stream = RandomStream(seed); }
    static float Value() { return stream.Value(); }
    static float Range(float low, float high) { return stream.Range(low, high); }
    /// Excludes `high`; an empty range gives `low`.
    static int Range(int low, int high) { return stream.Range(low, high); }

private:
    static inline RandomStream stream;
};

}  // namespace engine
