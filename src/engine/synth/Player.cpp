/*
 * Mixes the notes of one instrument into a target signal. `Play` works out how long each note is
 * held and at which key, and `Sample` records it on first need and afterwards returns the stored
 * copy.
 */
#include "engine/synth/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine::synth {

Player::Player(Sampler noteSource, const Node& name)
    : sampler(std::move(noteSource)), source(name), instrument(ReadInstrument(name)) {}

void Player::Play(Signal& target, std::span<const Strike> strikes, float startSeconds, float seconds,
                  float decibels) {
    // Letting go a little early keeps a blown or bowed note apart from the next.
    constexpr float heldShare = 0.9f;
    const float held = std::max(seconds * heldShare, instrument.ringSeconds);
    for (const Strike& strike : strikes) {
        // The reference stays valid while more notes are sampled, as a map does not move its
        // entries.
        const Signal& note = Sample(strike.key + (instrument.IsDrums() ? 0 : transposition), held);
        AddInto(target, note, Frames(startSeconds), DecibelsToGain(decibels + strike.decibels));
        startSeconds += strum;
    }
}

const Signal& Player::Sample(int key, float seconds) {
    constexpr float grainSeconds = 0.01f;
    // Lengths of 0.216 and 0.224 both become 0.22 and share one recording.
    const float rounded = std::round(seconds / grainSeconds) * grainSeconds;
    const auto [entry, isNew] = samples.try_emplace({key, Frames(rounded)});
    Signal& note = entry->second;
    if (isNew) {
        constexpr float silentPeak = 1e-5f;
        note = sampler(instrument, key, rounded);
        // Tested on the raw recording, before `Level` changes its loudness.
        if (Peak(note) < silentPeak)
            source.Fail(fmt::format("{} does not reach key {}", instrument.name, key));
        // The order matters: the fade belongs on the trimmed end, and the level is set on what is
        // left. The attack is not faded.
        TrimTail(note);
        FadeEdges(note, 0, 0.05f);
        Level(note);
    }
    return note;
}

}  // namespace engine::synth
