#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/synth/Instruments.h"

// The written form of music, shared by scores and by the notes in sounds.

namespace engine::synth {

/// One word of a line and the time that it fills, its holds included.
struct Step {
    std::string word;
    float start = 0;
    float length = 0;
};

/// Words in time, of which `.` is a rest and `-` holds the word before.
struct Line {
    std::vector<Step> steps;
    float length = 0;
};

/// Every word lasts `stepLength`.
Line ReadEvenLine(const Node& text, float stepLength);

/// In beats: the words between two `|` share a bar evenly.
Line ReadBars(const Node& text, int beatsPerBar);

struct Chord {
    /// 0 for C.
    int root = 0;
    /// In semitones above the root: 0, the third, the fifth, and perhaps one more.
    std::vector<int> intervals;
};

/// "C", "F#m", "Bb7" and so on. `source` is blamed for a mistake.
Chord ReadChord(std::string_view word, const Node& source);

/// The MIDI key of a name like "C4" (60) or "Eb5".
std::optional<int> ParseKey(std::string_view name);

/// What gives meaning to a word that does not name its notes outright.
struct Harmony {
    const Chord* chord = nullptr;
    /// The key that roots and chords stay close to.
    int around = 60;
};

struct Strike {
    int key = 0;
    float decibels = 0;
};

/// The keys of a word, whose `+` joins drums, notes, or with a chord: `x` for all of it, `a` to `f` for its
/// notes from the lowest up, and the degrees `1 3 5 8 10 12`, an octave lower after `v`.
std::vector<Strike> ReadStrikes(std::string_view word, const Instrument& instrument, Harmony harmony,
                                const Node& source);

}  // namespace engine::synth
