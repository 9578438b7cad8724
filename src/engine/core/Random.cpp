/*
 * Steps a 64-bit state, scrambles it, and cuts the result down to floats and ranges.
 */
#include "engine/core/Random.h"

namespace engine {

// SplitMix64: unlike the standard distributions, it gives the same numbers with every library.
uint64_t RandomStream::Next() {
    state += 0x9E3779B97F4A7C15;
    uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

float RandomStream::Value() {
    constexpr int mantissaBits = 24;
    // A float holds 24 bits exactly, so the largest result is 1 - 1/16777216 and nothing rounds up
    // to 1.
    return static_cast<float>(Next() >> (64 - mantissaBits)) / (1 << mantissaBits);
}

float RandomStream::Range(float low, float high) {
    return low + (high - low) * Value();
}

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, as the difference can overflow an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

}  // namespace engine
