/*
 * Brings finished audio to a target loudness for its kind, and can check the result for faults a
 * listener would hear. `Master` and `AudibleFaults` share the same targets and the same measure,
 * so a change to either moves both. Both need at least one channel with samples in it.
 */
#include "engine/synth/Mastering.h"

#include "engine/audio/Mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

constexpr float clipKnee = 0.55f;
// Compression moves peaks a little, so they are kept well under 1.
constexpr float clipCeiling = 0.85f;
// In decibels to either side: a one-off passes from -17.5 to -14.5.
constexpr float loudnessTolerance = 1.5f;
constexpr float silentLoudness = -60;
constexpr float clickStep = 0.02f;
constexpr float shortestTuneSeconds = 30;

// One-offs are measured by their moment loudness and the others by their overall loudness, so the
// numbers do not compare across that divide.
float WantedLoudness(AudioKind kind) {
    switch (kind) {
        case AudioKind::OneOff: return -16;
        case AudioKind::Loop: return -23;
        case AudioKind::Music: return -22;
    }
    return 0;
}

// Gives 0 for fewer than two samples.
float LargestStep(std::span<const float> samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

/// The seam clicks when it jumps further than the sound on either side of it does.
bool SeamClicks(std::span<const float> loop) {
    // Five milliseconds at each end, or the whole loop if it is shorter.
    const std::size_t near = std::min(Frames(0.005f), loop.size());
    const float usual = std::max(LargestStep(loop.first(near)), LargestStep(loop.last(near)));
    // If the sound near the seam steps by up to 0.05, a seam of 0.06 passes, since the limit is
    // 0.07.
    return std::abs(loop.front() - loop.back()) > usual + clickStep;
}

}  // namespace

float Loudness(const Channels& channels, AudioKind kind) {
    return kind == AudioKind::OneOff ? MomentLoudness(channels.front()) : OverallLoudness(channels);
}

void Master(Channels& channels, AudioKind kind) {
    // A one-off measured at -30 gets 14 dB, a factor of about 5. The gain is worked out once,
    // before clipping, so heavily clipped audio can end up quieter than wanted.
    const float gain = DecibelsToGain(WantedLoudness(kind) - Loudness(channels, kind));
    for (Signal& channel : channels) {
        for (float& sample : channel) sample = SoftClip(sample * gain, clipKnee, clipCeiling);
    }
}

std::vector<std::string> AudibleFaults(const Channels& channels, AudioKind kind) {
    const float loudness = Loudness(channels, kind);
    // Silence is reported alone, as the other checks would say nothing useful about it.
    if (loudness < silentLoudness) return {"it is silent"};

    std::vector<std::string> faults;
    const auto reportIfAny = [&](const char* fault, auto hasFault) {
        if (std::ranges::any_of(channels, hasFault)) faults.emplace_back(fault);
    };
    if (std::abs(loudness - WantedLoudness(kind)) > loudnessTolerance) {
        faults.push_back(fmt::format("its loudness is {:.1f} dB, not {}", loudness, WantedLoudness(kind)));
    }
    reportIfAny("it clips", [](const Signal& signal) { return Peak(signal) >= 1; });
    if (kind == AudioKind::OneOff) {
        reportIfAny("its start clicks", [](const Signal& signal) { return std::abs(signal[0]) > clickStep; });
        reportIfAny("its end clicks",
                    [](const Signal& signal) { return std::abs(signal.back()) > clickStep; });
    } else {
        reportIfAny("its seam clicks", SeamClicks);
    }
    if (kind == AudioKind::Music && Duration(channels.front().size()) < shortestTuneSeconds) {
        faults.push_back(fmt::format("it repeats in less than {} seconds", shortestTuneSeconds));
    }
    return faults;
}

}  // namespace engine::synth
