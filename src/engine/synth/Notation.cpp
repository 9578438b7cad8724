/*
 * Reads written music in two stages. The line readers split text into words and give each a start
 * and a length, holds and rests included. `ReadStrikes` then turns one word into keys with
 * loudness, trying drum names for a drum kit, and otherwise key names first and chord words
 * second. Mistakes are reported through the node that the text came from.
 */
#include "engine/synth/Notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace engine::synth {

namespace {

constexpr int octave = 12;

// Any one of the separators ends a piece, and empty pieces are dropped, so doubled separators do
// no harm. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        if (end > 0) pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    return Split(text, " \n");
}

// At 0.5 per word, "C4 - . E4" gives C4 from 0 for 1, a rest at 1 and E4 at 1.5, and the line is 2
// long. A hold with nothing before it is kept as a word, which `ReadStrikes` then refuses.
void Append(Line& line, std::string_view word, float length) {
    if (word == "-" && !line.steps.empty()) {
        line.steps.back().length += length;
    } else {
        line.steps.push_back({std::string(word), line.length, length});
    }
    line.length += length;
}

// Must run after the last `Append`. If rests went earlier, a hold after a rest would lengthen the
// note before it. The line's length still counts them.
void DropRests(Line& line) {
    std::erase_if(line.steps, [](const Step& step) { return step.word == "."; });
}

/// Takes a letter and its sharp or flat off the front of `text`.
std::optional<int> TakePitchClass(std::string_view& text) {
    // The position in this string is the semitone: C is 0, E 4, F 5, B 11. An empty text would be
    // found at 0, so it is ruled out separately.
    const std::size_t natural = std::string_view("C D EF G A B").find(text.substr(0, 1));
    if (text.empty() || natural == std::string_view::npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = static_cast<int>(text.starts_with('#')) - static_cast<int>(text.starts_with('b'));
    if (accidental != 0) text.remove_prefix(1);
    // May fall outside 0 to 11, as Cb gives -1 and B# gives 12. `ParseKey` relies on that to put
    // Cb4 at 59, just below C4.
    return static_cast<int>(natural) + accidental;
}

/// The key of that pitch class which is nearest to `around`.
int KeyNear(int pitchClass, int around) {
    const int lowest = around - octave / 2;
    // The result lies from `around` - 6 to `around` + 5. The octave is added because the remainder
    // of a negative number is negative: for G (7) around 60, -47 leaves -11, which becomes 1, and
    // the key is 55.
    return lowest + ((pitchClass - lowest) % octave + octave) % octave;
}

// Each note is moved near `around` by itself, so the chord may come out inverted: C major around
// 60 is 55, 60, 64.
std::vector<int> Voicing(Harmony harmony) {
    std::vector<int> keys;
    for (const int interval : harmony.chord->intervals) {
        keys.push_back(KeyNear(harmony.chord->root + interval, harmony.around));
    }
    std::ranges::sort(keys);
    return keys;
}

std::vector<int> ChordKeys(std::string_view word, Harmony harmony) {
    if (word == "x") return Voicing(harmony);
    if (word.size() == 1 && word[0] >= 'a' && word[0] <= 'f') {
        const std::vector<int> keys = Voicing(harmony);
        const auto index = static_cast<std::size_t>(word[0] - 'a');
        // Letters past the last note start again an octave up: on 55, 60, 64 the letter `d` is 67.
        return {keys[index % keys.size()] + octave * static_cast<int>(index / keys.size())};
    }

    // Relies on every chord having at least three intervals.
    const int third = harmony.chord->intervals[1];
    const int fifth = harmony.chord->intervals[2];
    const std::map<std::string_view, int> degrees{
        {"1", 0}, {"3", third}, {"5", fifth}, {"8", octave}, {"10", octave + third}, {"12", octave + fifth}};
    const bool below = word.starts_with('v');
    const auto degree = degrees.find(word.substr(below ? 1 : 0));
    if (degree == degrees.end()) return {};
    // For C around 60, `5` is 67 and `v5` is 55.
    return {KeyNear(harmony.chord->root, harmony.around) + degree->second - (below ? octave : 0)};
}

}  // namespace

Line ReadEvenLine(const Node& text, float stepLength) {
    Line line;
    for (const std::string_view word : Words(text.AsString())) Append(line, word, stepLength);
    DropRests(line);
    return line;
}

Line ReadBars(const Node& text, int beatsPerBar) {
    Line line;
    int barNumber = 0;
    for (const std::string_view bar : Split(text.AsString(), "|")) {
        const std::vector<std::string_view> words = Words(bar);
        const auto count = static_cast<int>(words.size());
        ++barNumber;
        // Zero is tested first, as it may not divide. Four beats take 1, 2, 4, 8 or 16 words,
        // three beats 1, 3, 6 or 12. A bar of nothing but spaces counts as a bar and fails here.
        if (count == 0 ||
            (beatsPerBar % count != 0 && count != beatsPerBar * 2 && count != beatsPerBar * 4)) {
            text.Fail(
                fmt::format("bar {} has {} words, which do not fit {} beats", barNumber, count, beatsPerBar));
        }
        for (const std::string_view word : words) {
            // All bars go into one line, so a hold at the start of a bar lengthens the last word
            // of the bar before.
            Append(line, word, static_cast<float>(beatsPerBar) / static_cast<float>(count));
        }
    }
    if (barNumber == 0) text.Fail("the line has no bars");
    DropRests(line);
    return line;
}

Chord ReadChord(std::string_view word, const Node& source) {
    static const std::map<std::string_view, std::vector<int>> qualities{
        {"", {0, 4, 7}},     {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"6", {0, 4, 7, 9}}, {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}},   {"dim", {0, 3, 6}},
    };
    std::string_view rest = word;
    const std::optional<int> root = TakePitchClass(rest);
    const auto quality = qualities.find(rest);
    // The whole remainder must be a known quality: "Bb7" leaves root 10 and "7". The return below
    // reads both results unchecked, so it depends on `Fail` not coming back.
    if (!root || quality == qualities.end()) source.Fail(fmt::format("'{}' is not a chord", word));
    return {*root, quality->second};
}

std::optional<int> ParseKey(std::string_view name) {
    const std::optional<int> pitchClass = TakePitchClass(name);
    if (!pitchClass || name.size() != 1 || name[0] < '0' || name[0] > '8') return std::nullopt;
    // C4 is (4 + 1) * 12 + 0 = 60, and Eb5 is 6 * 12 + 3 = 75.
    return (name[0] - '0' + 1) * octave + *pitchClass;
}

std::vector<Strike> ReadStrikes(std::string_view word, const Instrument& instrument, Harmony harmony,
                                const Node& source) {
    std::vector<Strike> strikes;
    for (const std::string_view piece : Split(word, "+")) {
        const std::size_t before = strikes.size();
        if (instrument.IsDrums()) {
            if (const std::optional<Drum> drum = FindDrum(piece))
                strikes.push_back({drum->key, drum->decibels});
        } else if (const std::optional<int> key = ParseKey(piece)) {
            strikes.push_back({*key});
        } else if (harmony.chord) {
            for (const int chordKey : ChordKeys(piece, harmony)) strikes.push_back({chordKey});
        }
        // Every piece has to add something, so one wrong name in a joined word is not lost among
        // good ones.
        if (strikes.size() == before) source.Fail(fmt::format("{} cannot play '{}'", instrument.name, piece));
    }

    // A chord is as loud as one note.
    if (!instrument.IsDrums()) {
        // Halving the decibels divides by the root of the count, since the powers of separate
        // notes add up. Three notes each lose about 4.8 dB. It needs the final count, so it comes
        // after the loop.
        for (Strike& strike : strikes)
            strike.decibels -= GainToDecibels(static_cast<float>(strikes.size())) / 2;
    }
    return strikes;
}

}  // namespace engine::synth
