#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace engine::synth {

/// One channel of samples at the engine's sample rate.
using Signal = std::vector<float>;

/// One signal for mono, left and right for stereo.
using Channels = std::vector<Signal>;

inline constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

std::size_t Frames(float seconds);
float Duration(std::size_t frames);
float DecibelsToGain(float decibels);
float GainToDecibels(float gain);
float SemitonesToRatio(float semitones);

/// Values spread evenly over the progress 0..1 of a sound, and joined by straight lines.
struct Curve {
    std::vector<float> points{0};

    float At(float progress) const;
};

/// Chance that is the same on every machine, so that a recipe always bakes to the same sound.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed * 2654435761U + 1) {}

    /// Uniform in -1..1.
    float Roll();

private:
    std::uint32_t state;
};

/// Mixes `source` in from a frame on, growing the target as needed.
void AddInto(Signal& target, std::span<const float> source, std::size_t firstFrame, float gain);
void Amplify(Signal& signal, float gain);
void FadeEdges(Signal& signal, float inSeconds, float outSeconds);

/// Cuts off the end from where it stays too quiet to be heard beside the signal's peak.
void TrimTail(Signal& signal);

/// Makes a seamless loop of `frames`: whatever rings on past the end sounds over the start.
void WrapAround(Signal& signal, std::size_t frames);

float Peak(std::span<const float> signal);

/// The level of the loudest moment in decibels, with the deep bass counting little, as it does to the ear.
float MomentLoudness(const Signal& signal);

/// The same measure over the whole length and all channels.
float OverallLoudness(const Channels& channels);

/// Brings the loudest moment to 0 dB, so that unlike sounds can be balanced by their gains alone.
void Level(Signal& signal);

}  // namespace engine::synth
