#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <utility>

#include "engine/synth/Notation.h"

namespace engine::synth {

/// Plays one instrument into a signal. Every note is brought to the same loudness, and is sampled only once.
class Player {
public:
    /// `name` is the instrument's, and is blamed when a note is out of its range.
    Player(Sampler noteSource, const Node& name);

    const Instrument& Played() const { return instrument; }

    void Play(Signal& target, std::span<const Strike> strikes, float startSeconds, float seconds,
              float decibels);

    /// In semitones; drums stay as they are.
    int transposition = 0;
    /// Seconds from each note of a chord to the next.
    float strum = 0;

private:
    const Signal& Sample(int key, float seconds);

    Sampler sampler;
    Node source;
    Instrument instrument;
    std::map<std::pair<int, std::size_t>, Signal> samples;
};

}  // namespace engine::synth
