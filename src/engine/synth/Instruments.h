#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/synth/Signal.h"

namespace engine {
class Node;
}

namespace engine::synth {

/// A General MIDI preset under the name that content knows it by.
struct Instrument {
    static constexpr int drumBank = 128;

    std::string_view name;
    int program = 0;
    /// Struck and plucked things are left to ring this long, however short the note.
    float ringSeconds = 0;
    int bank = 0;

    bool IsDrums() const { return bank == drumBank; }
};

/// One piece of the drum kit, with the loudness that suits it beside the others.
struct Drum {
    std::string_view name;
    int key = 0;
    float decibels = 0;
};

/// Records one note, with its dying away. Any thread may call it.
using Sampler = std::function<Signal(const Instrument&, int key, float seconds)>;

const Instrument& ReadInstrument(const Node& name);
std::optional<Drum> FindDrum(std::string_view name);

}  // namespace engine::synth
