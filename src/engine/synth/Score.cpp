/*
 * Plays a score into a stereo loop in two stages. Construction checks the settings and reads the
 * sections, which fixes the total length in beats. Render then plays each part through all the
 * sections into a stem of its own, pans the stem into the mix and feeds it to one shared room.
 * Tails that ring past the last beat are folded over the start before mastering. A single set of
 * dice serves all the parts, so the order in which they play affects their accents.
 */
#include "engine/synth/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/synth/Mastering.h"
#include "engine/synth/Player.h"
#include "engine/synth/Room.h"

namespace engine::synth {

namespace {

constexpr float hallSeconds = 1.7f;

/// One run of chords, and what the parts play over it.
struct Section {
    Node written;
    Node chordText;
    Line chords;
    // Counted from the start of the score, while the beats inside `chords` count from the start of
    // the section.
    float firstBeat = 0;

    // Finds the first chord that starts after the beat and steps back one. With chords at 0 and 4,
    // beat 3.5 gets the first and beat 4 already the second.
    Chord ChordAt(float beat) const {
        const auto after = std::ranges::upper_bound(chords.steps, beat, {}, &Step::start);
        if (after == chords.steps.begin()) chordText.Fail("a section begins with a chord");
        return ReadChord(std::prev(after)->word, chordText);
    }
};

class Performance {
public:
    Performance(const Node& written, Sampler noteSource)
        : score(written),
          sampler(std::move(noteSource)),
          beatsPerBar(score["beats"].AsInt(4)),
          beatSeconds(60 / score.Required("tempo").AsFloat()),
          swing(score["swing"].AsFloat(0)) {
        score.AllowKeys({"tempo", "beats", "swing", "room", "parts", "lines", "sections"});
        // A tempo of 0 makes beatSeconds infinite, which isnormal refuses along with NaN; a
        // negative tempo needs its own test.
        if (!std::isnormal(beatSeconds) || beatSeconds < 0 || beatsPerBar <= 0) {
            score.Fail("tempo and beats are more than 0");
        }
        ReadSections();
    }

    Channels Render() {
        Channels mix(2);
        Signal roomFeed;
        for (const auto& [name, part] : score.Required("parts").Entries()) {
            const Signal stem = RenderPart(name, part);
            // Maps pan -1..1 to an angle of 0 to a quarter turn. The centre gives 45 degrees and a
            // gain of about 0.71 on both sides, so the power stays the same wherever a part sits.
            const float angle = (part["pan"].AsFloat(0) + 1) * fullTurn / 8;
            AddInto(mix[0], stem, 0, std::cos(angle));
            AddInto(mix[1], stem, 0, std::sin(angle));
            if (!part["dry"].AsBool(false)) AddInto(roomFeed, stem, 0, score["room"].AsFloat(0.2f));
        }

        const Channels room = Reverberate(roomFeed, hallSeconds);
        for (std::size_t side = 0; side < mix.size(); ++side) {
            AddInto(mix[side], room[side], 0, 1);
            // Must follow the room, so that its tail is folded into the loop too. 32 beats of 0.5
            // s leave 16 s.
            WrapAround(mix[side], Frames(totalBeats * beatSeconds));
        }
        Master(mix, AudioKind::Music);
        return mix;
    }

private:
    void ReadSections() {
        std::vector<std::string_view> keys{"chords"};
        for (const Node::Entry& part : score.Required("parts").Entries()) keys.emplace_back(part.key);
        for (const Node& written : score.Required("sections").Items()) {
            written.AllowKeys(keys);
            const Node& chordText = Named(written.Required("chords"));
            // The section starts at the total so far, so its own length is added only afterwards.
            sections.push_back({written, chordText, ReadBars(chordText, beatsPerBar), totalBeats});
            totalBeats += sections.back().chords.length;
        }
        if (sections.empty()) score.Fail("a score needs a section");
    }

    /// The entry of `lines` that the text names, or else the text itself.
    const Node& Named(const Node& text) const {
        const Node& line = score["lines"][text.AsString()];
        return line ? line : text;
    }

    Signal RenderPart(const std::string& name, const Node& part) {
        part.AllowKeys({"on", "plays", "around", "octave", "gain", "pan", "strum", "dry"});
        Player player(sampler, part.Required("on"));
        player.transposition = 12 * part["octave"].AsInt(0);
        player.strum = part["strum"].AsFloat(0);

        Signal stem;
        for (const Section& section : sections) {
            // A section's own entry for the part replaces `plays`; with neither, the part rests
            // there. The player is kept from section to section.
            const Node& text = section.written.Has(name) ? section.written[name] : part["plays"];
            if (text) PlaySection(stem, player, part, section, Named(text));
        }
        return stem;
    }

    void PlaySection(Signal& stem, Player& player, const Node& part, const Section& section,
                     const Node& text) {
        const std::optional<int> around = ParseKey(part["around"].AsString("C4"));
        if (!around) part["around"].Fail("this is not a note");
        const Line line = ReadBars(text, beatsPerBar);
        // The line must repeat a whole number of times: 4 beats fit a section of 16, but 3 leave a
        // remainder of 1. A length of 0 gives NaN, which is unequal to 0 and fails too.
        if (std::fmod(section.chords.length, line.length) != 0) {
            text.Fail(
                fmt::format("{} beats do not fill a section of {}", line.length, section.chords.length));
        }

        const float gain = part["gain"].AsFloat(0);
        const auto rounds = static_cast<int>(section.chords.length / line.length);
        for (int round = 0; round < rounds; ++round) {
            for (const Step& step : line.steps) {
                const float beat = static_cast<float>(round) * line.length + step.start;
                const Chord chord = section.ChordAt(beat);
                const float start = SecondsAt(section.firstBeat + beat);
                // Swinging both ends stretches the note itself: with a swing of 0.33, the first
                // half of a beat lasts 0.665 beats and the second 0.335.
                const float end = SecondsAt(section.firstBeat + beat + step.length);
                player.Play(stem, ReadStrikes(step.word, player.Played(), {&chord, *around}, text), start,
                            end - start, gain + Accent(beat));
            }
        }
    }

    /// Swing moves the middle of each beat later; 0.33 makes triplets of it.
    float SecondsAt(float beat) const {
        // The shift is greatest at half a beat and 0 on whole beats, so swing leaves the beats and
        // the loop's length alone.
        const float within = beat - std::floor(beat);
        return (beat + swing * std::min(within, 1 - within)) * beatSeconds;
    }

    /// In decibels: a player leans on the bar and the beat, and never strikes twice alike.
    float Accent(float beat) {
        constexpr float unevenness = 0.8f;
        // The first beat of a bar gets 1 dB, other whole beats 0 and anything between them -1.5,
        // each give or take 0.8.
        const float stress = std::fmod(beat, static_cast<float>(beatsPerBar)) == 0 ? 1.0f : 0.0f;
        return (beat == std::floor(beat) ? stress : -1.5f) + unevenness * dice.Roll();
    }

    // Stays above the numbers below, whose initialisers read it.
    Node score;
    Sampler sampler;
    int beatsPerBar;
    float beatSeconds;
    float swing;
    std::vector<Section> sections;
    float totalBeats = 0;
    // The fixed seed repeats the same accents at every render.
    Dice dice{1};
};

}  // namespace

Channels RenderScore(const Node& score, const Sampler& sampler) {
    return Performance(score, sampler).Render();
}

}  // namespace engine::synth
