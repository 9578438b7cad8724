#include "engine/synth/Room.h"

#include <array>
#include <numeric>

namespace engine::synth {

namespace {

class Delay {
public:
    explicit Delay(std::size_t frames) : samples(frames) {}

    float Oldest() const { return samples[next]; }

    void Push(float sample) {
        samples[next] = sample;
        if (++next == samples.size()) next = 0;
    }

private:
    Signal samples;
    std::size_t next = 0;
};

// Primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 3> smearFrames{149, 389, 557};
constexpr std::array<std::size_t, 8> wallFrames{1009, 1259, 1493, 1753, 2039, 2297, 2591, 2903};
constexpr std::size_t wallCount = wallFrames.size();

/// All-pass filters turn each sharp attack into a dense cluster.
Signal Smear(Signal signal) {
    constexpr float feedback = 0.6f;
    // Keeps the filters' states clear of denormal numbers, which are very slow.
    constexpr float floorLevel = 1e-15f;
    for (const std::size_t frames : smearFrames) {
        Delay delay(frames);
        for (float& sample : signal) {
            const float stored = sample + feedback * delay.Oldest() + floorLevel;
            sample = delay.Oldest() - feedback * stored;
            delay.Push(stored);
        }
    }
    return signal;
}

}  // namespace

Channels Reverberate(const Signal& dry, float seconds) {
    constexpr float brightness = 0.55f;
    constexpr float outputGain = 0.25f;

    Signal input = dry;
    input.resize(dry.size() + Frames(seconds));
    input = Smear(std::move(input));

    std::vector<Delay> walls(wallFrames.begin(), wallFrames.end());
    std::array<float, wallCount> kept{};
    for (std::size_t w = 0; w < wallCount; ++w)
        kept[w] = DecibelsToGain(-60 * Duration(wallFrames[w]) / seconds);

    Channels wet(2, Signal(input.size()));
    std::array<float, wallCount> echoes{};
    for (std::size_t i = 0; i < input.size(); ++i) {
        for (std::size_t w = 0; w < wallCount; ++w) {
            echoes[w] += brightness * (walls[w].Oldest() * kept[w] - echoes[w]);
            wet[w % 2][i] += echoes[w] * outputGain;
        }
        // A Householder reflection feeds every wall from all the others and loses no energy.
        const float shared = std::accumulate(echoes.begin(), echoes.end(), 0.0f) * 2 / wallCount;
        for (std::size_t w = 0; w < wallCount; ++w) {
            walls[w].Push(echoes[(w + 1) % wallCount] - shared + (w % 3 == 0 ? -input[i] : input[i]));
        }
    }
    return wet;
}

}  // namespace engine::synth
