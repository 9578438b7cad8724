/*
 * Follows sound from its text to its samples: bars are read into timed words, words into keys, and
 * whole scores and recipes are rendered and searched for audible faults. SineSampler stands in for
 * the instruments, so a note sounds the same whatever its key and the level at a moment depends on
 * timing alone. The remaining helpers parse text under a fixed file name, make a steady tone and
 * measure the peak of a stretch.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/synth/Generators.h"
#include "engine/synth/Notation.h"
#include "engine/synth/Recipe.h"
#include "engine/synth/Score.h"
#include "support/WorldTest.h"

namespace {

using namespace engine;
using namespace engine::synth;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Node Yaml(const std::string& text) {
    // The file name turns up in error messages, where the test of mistakes looks for it.
    return Node::Parse(text, "Test.yaml");
}

Signal HeldTone(float hertz, float seconds) {
    Gesture gesture;
    gesture.seconds = seconds;
    gesture.pitch.points = {HertzToPitch(hertz)};
    gesture.shape = Shape::Hold;
    return Tone(gesture, Wave::Sine);
}

Signal SineSampler(const Instrument& /*instrument*/, int /*key*/, float seconds) {
    return HeldTone(440, seconds);
}

float PeakBetween(const Signal& signal, float from, float to) {
    // Takes a start and a length. The stretch must lie within the signal, as subspan does not
    // check it.
    return Peak(std::span(signal).subspan(Frames(from), Frames(to - from)));
}

using SynthTest = WorldTest;

TEST_F(SynthTest, WordsShareTheirBarAndHoldsCrossBarLines) {
    const Line line = ReadBars(Yaml("C4 . E4 G4 | - . | . - - - - - A4 B4"), 4);
    EXPECT_EQ(line.length, 12);
    // A bar has 4 beats however many words it holds. G4 starts on beat 3 and is held by the first
    // of the next bar's two words, 2 beats long, which makes 3. The last bar has eight words of
    // half a beat, so A4, the seventh, starts at 8 + 6 * 0.5 = 11. Holds after a rest stay silent.
    EXPECT_THAT(line.steps, ElementsAre(FieldsAre("C4", 0, 1), FieldsAre("E4", 2, 1), FieldsAre("G4", 3, 3),
                                        FieldsAre("A4", 11, 0.5f), FieldsAre("B4", 11.5f, 0.5f)));
}

TEST_F(SynthTest, WordsFindTheirKeysInTheChord) {
    const Node piano = Yaml("piano");
    const Chord chord = ReadChord("Bbm", piano);
    // Bbm lies at keys 58, 61 and 65. Numbers are steps of the scale, so 10 is the third an octave
    // up, 61 + 12 = 73, and v lowers a note by an octave, 65 - 12 = 53. Letters climb through the
    // chord and on into the next octave: a is 58, d is 70 and e is 73.
    const std::vector<std::pair<std::string, std::vector<int>>> cases{
        {"C4+Eb5+F#2", {60, 75, 42}},
        {"x", {58, 61, 65}},
        {"1+3+v5+10", {58, 61, 53, 73}},
        {"a+d+e", {58, 70, 73}},
    };
    for (const auto& [word, expected] : cases) {
        std::vector<int> keys;
        for (const Strike& strike : ReadStrikes(word, ReadInstrument(piano), {&chord, 60}, piano)) {
            keys.push_back(strike.key);
        }
        EXPECT_EQ(keys, expected) << word;
    }
}

TEST_F(SynthTest, AScoreIsExactlyItsBarsLongAndItsLastNoteRingsOverItsStart) {
    const Channels loop = RenderScore(Yaml(R"(
tempo: 120
room: 0
parts: {harp: {on: harp}}
lines: {late: . . . . . . . C5}
sections: [{chords: C}, {chords: G, harp: late}])"),
                                      SineSampler);
    // Two bars of 4 beats at 120 a minute last 4 seconds. It must hold before the peaks below are
    // read, or their stretches could pass the end.
    ASSERT_EQ(loop.front().size(), Frames(4));
    // C5 is the last of eight words in the second bar, so it starts at 2 + 7 * 0.25 = 3.75
    // seconds, and its tail is heard at the start of the loop. The stretch between has to be
    // quiet.
    EXPECT_GT(PeakBetween(loop.front(), 0, 0.2f), 0.1f);
    EXPECT_LT(PeakBetween(loop.front(), 0.6f, 3.7f), 0.001f);
    EXPECT_THAT(AudibleFaults(loop, AudioKind::Music), ElementsAre(HasSubstr("repeats")));
}

TEST_F(SynthTest, MistakesInAScoreNameTheirLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{chords: C, lead: C4 D4 E4}", "bar 1 has 3 words"},
        {"{chords: C | F | G, lead: C4 | D4}", "do not fill a section"},
        {"{chords: Cx, lead: C4}", "'Cx' is not a chord"},
        {"{chords: C, lead: H4}", "flute cannot play 'H4'"},
        {"{chords: C, laed: C4}", "laed"},
    };
    for (const auto& [section, message] : cases) {
        // The section stands on the third line of this text, which is why the messages must name
        // Test.yaml:3.
        const Node score = Yaml("tempo: 100\nparts: {lead: {on: flute}}\nsections: [" + section + "]");
        EXPECT_THAT(
            [&] { RenderScore(score, SineSampler); },
            ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("Test.yaml:3"), HasSubstr(message))));
    }
}

TEST_F(SynthTest, ARecipeIsBakedAgainWhenAPartChangesAndMayNotUseItself) {
    content.AddFile("a/Test.sounds.yaml", "Part: {layers: [{bubble: 400}]}\nWhole: {layers: [{use: Part}]}");
    content.AddFile("b/Test.sounds.yaml", "Part: {layers: [{bubble: 500}]}\nWhole: {layers: [{use: Part}]}");
    // Whole reads the same in both files and only the Part it uses differs, so the fingerprint has
    // to take in the parts as well.
    EXPECT_NE(RecipeFingerprint(content.Definition("sound", "a/Test/Whole")),
              RecipeFingerprint(content.Definition("sound", "b/Test/Whole")));

    content.AddFile("Echo.sound.yaml", "layers: [{use: Echo}]");
    EXPECT_THAT([&] { RenderRecipe(content.Definition("sound", "Echo"), SineSampler); },
                ThrowsMessage<ContentError>(HasSubstr("uses itself")));
}

TEST_F(SynthTest, EachAudibleFaultIsFound) {
    // 100 Hz is at a crest a quarter of a cycle, 2.5 ms, after every hundredth of a second.
    const auto cut = [](float from, float to, AudioKind kind) {
        const Signal tone = HeldTone(100, 1);
        const auto piece = std::span(tone).subspan(Frames(from), Frames(to - from));
        Channels channels{Signal(piece.begin(), piece.end())};
        // Mastered after the cut, so that the check sees the edges as they would be heard.
        Master(channels, kind);
        return channels;
    };
    const auto faults = [&](float from, float to, AudioKind kind) {
        return AudibleFaults(cut(from, to, kind), kind);
    };
    EXPECT_THAT(faults(0, 1, AudioKind::OneOff), testing::IsEmpty());
    // Starts at a crest, a jump out of silence, but ends on a whole cycle, where the sine is at
    // zero.
    EXPECT_THAT(faults(0.2025f, 1, AudioKind::OneOff), ElementsAre(HasSubstr("start")));
    EXPECT_THAT(faults(0, 0.5025f, AudioKind::OneOff), ElementsAre(HasSubstr("end")));
    // Crest to crest, 30 whole cycles: neither end is at zero, but they meet smoothly when the
    // loop repeats.
    EXPECT_THAT(faults(0.2025f, 0.5025f, AudioKind::Loop), testing::IsEmpty());
    // Half a cycle longer, so the end is a trough that meets the crest at the start.
    EXPECT_THAT(faults(0.2025f, 0.5075f, AudioKind::Loop), ElementsAre(HasSubstr("seam")));
    EXPECT_THAT(AudibleFaults({Signal(100)}, AudioKind::OneOff), ElementsAre(HasSubstr("silent")));

    Channels loud = cut(0, 1, AudioKind::OneOff);
    // Raised after mastering, so nothing brings the level down again and both faults remain.
    Amplify(loud.front(), 5);
    EXPECT_THAT(AudibleFaults(loud, AudioKind::OneOff),
                ElementsAre(HasSubstr("loudness"), HasSubstr("clips")));
}

}  // namespace
