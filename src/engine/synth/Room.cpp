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

/// Eight walls that throw the sound between them, each losing enough at a bounce for the room to have fallen
/// silent after `seconds`.
class Walls {
public:
    explicit Walls(float seconds) : delays(wallFrames.begin(), wallFrames.end()) {
        // A room's ringing is timed until it has fallen by 60 dB.
        constexpr float fallenDecibels = -60;
        for (std::size_t w = 0; w < wallCount; ++w)
            kept[w] = DecibelsToGain(fallenDecibels * Duration(wallFrames[w]) / seconds);
    }

    /// What comes back from each wall now, a little duller at every bounce.
    const std::array<float, wallCount>& Echoes() {
        constexpr float brightness = 0.55f;
        for (std::size_t w = 0; w < wallCount; ++w)
            echoes[w] += brightness * (delays[w].Oldest() * kept[w] - echoes[w]);
        return echoes;
    }

    /// Sends the echoes on, with a new sample. A Householder reflection feeds every wall from all the others
    /// and loses no energy.
    void Feed(float sample) {
        const float shared = std::accumulate(echoes.begin(), echoes.end(), 0.0f) * 2 / wallCount;
        for (std::size_t w = 0; w < wallCount; ++w)
            delays[w].Push(echoes[(w + 1) % wallCount] - shared + (w % 3 == 0 ? -sample : sample));
    }

private:
    std::vector<Delay> delays;
    std::array<float, wallCount> kept{};
    std::array<float, wallCount> echoes{};
};

}  // namespace

Channels Reverberate(const Signal& dry, float seconds) {
    constexpr float outputGain = 0.25f;

    Signal input = dry;
    input.resize(dry.size() + Frames(seconds));
    input = Smear(std::move(input));

    Walls walls(seconds);
    Channels wet(2, Signal(input.size()));
    for (std::size_t i = 0; i < input.size(); ++i) {
        const std::array<float, wallCount>& echoes = walls.Echoes();
        for (std::size_t w = 0; w < wallCount; ++w) wet[w % 2][i] += echoes[w] * outputGain;
        walls.Feed(input[i]);
    }
    return wet;
}

}  // namespace engine::synth
