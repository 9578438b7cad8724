/*
 * Holds the arithmetic that the synthesizer's sounds share: conversions of units, curves,
 * repeatable chance, and mixing, trimming and measuring of samples. Both loudness measures go
 * through HeardPower and then PowerToDecibels, and Level turns the first of them into a gain. The
 * editing functions change the signal in place, and some also change its length.
 */
#include "engine/synth/Signal.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::synth {

namespace {

// Puts a floor of -120 dB under every level, since the logarithm of 0 is minus infinity.
constexpr float silenceGain = 1e-6f;
constexpr float momentSeconds = 0.08f;

/// The power of each sample after a high-pass.
Signal HeardPower(const Signal& signal) {
    constexpr float bassHertz = 110;
    constexpr float follow = fullTurn * bassHertz / audioSampleRate;
    Signal power(signal.size());
    float bass = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // A one-pole low-pass tracks the bass; subtracting it leaves the high-passed sample.
        bass += follow * (signal[i] - bass);
        power[i] = (signal[i] - bass) * (signal[i] - bass);
    }
    return power;
}

float PowerToDecibels(double power) {
    // The root makes an amplitude of the power: 0.25 becomes 0.5, about -6 dB.
    return GainToDecibels(static_cast<float>(std::sqrt(power)));
}

}  // namespace

std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * audioSampleRate));
}

float Duration(std::size_t frames) {
    return static_cast<float>(frames) / audioSampleRate;
}

float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float GainToDecibels(float gain) {
    return 20 * std::log10(std::max(gain, silenceGain));
}

float SemitonesToRatio(float semitones) {
    return std::exp2(semitones / 12);
}

float Curve::At(float progress) const {
    // Needs at least one point. With three points, progress 0.75 gives place 1.5, halfway between
    // the second and the third.
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const std::size_t after = std::min(before + 1, points.size() - 1);
    return std::lerp(points[before], points[after], place - static_cast<float>(before));
}

float Dice::Roll() {
    // A xorshift generator, which would stay at 0 forever if its state were 0.
    state ^= state << 13U;
    state ^= state >> 17U;
    state ^= state << 5U;
    return static_cast<float>(state) * 0x1p-31f - 1;
}

void AddInto(Signal& target, std::span<const float> source, std::size_t firstFrame, float gain) {
    // New frames are zero, so a gap before `firstFrame` is silent. The source must not lie in the
    // target, whose memory may move here.
    target.resize(std::max(target.size(), firstFrame + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[firstFrame + i] += source[i] * gain;
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void FadeEdges(Signal& signal, float inSeconds, float outSeconds) {
    // Takes either kind of iterator, so the reversed one fades the end inwards. Over 4 frames the
    // gains are 0, 0.15, 0.5 and 0.85.
    const auto fade = [&signal](auto edge, float seconds) {
        const std::size_t frames = std::min(Frames(seconds), signal.size());
        for (std::size_t i = 0; i < frames; ++i, ++edge) {
            *edge *= 0.5f - 0.5f * std::cos(fullTurn / 2 * Duration(i) / Duration(frames));
        }
    };
    fade(signal.begin(), inSeconds);
    fade(signal.rbegin(), outSeconds);
}

void TrimTail(Signal& signal) {
    constexpr float inaudibleDecibels = -50;
    // About 0.3% of the peak. For pure silence it is 0, which no sample is below, so nothing is
    // cut.
    const float threshold = Peak(signal) * DecibelsToGain(inaudibleDecibels);
    while (!signal.empty() && std::abs(signal.back()) < threshold) signal.pop_back();
}

void WrapAround(Signal& signal, std::size_t frames) {
    // A long tail may go round more than once: with 100 frames, sample 250 lands on 50. `frames`
    // must be above 0 if there is a tail.
    for (std::size_t i = frames; i < signal.size(); ++i) signal[i % frames] += signal[i];
    signal.resize(frames);
}

float Peak(std::span<const float> signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

float MomentLoudness(const Signal& signal) {
    const Signal power = HeardPower(signal);
    const std::size_t window = Frames(momentSeconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        energy += power[i];
        // Keeps a running sum over the last window instead of adding each window up anew.
        if (i >= window) energy -= power[i - window];
        most = std::max(most, energy);
    }
    // Divides by the full window even when the sound is shorter, so a brief click measures
    // quieter.
    return PowerToDecibels(most / static_cast<double>(window));
}

float OverallLoudness(const Channels& channels) {
    double energy = 0;
    std::size_t count = 0;
    for (const Signal& channel : channels) {
        const Signal power = HeardPower(channel);
        energy = std::accumulate(power.begin(), power.end(), energy);
        count += power.size();
    }
    return PowerToDecibels(count == 0 ? 0 : energy / static_cast<double>(count));
}

void Level(Signal& signal) {
    Amplify(signal, DecibelsToGain(-MomentLoudness(signal)));
}

}  // namespace engine::synth
