/*
 * Sings letters by adding up harmonics and mixing in filtered noise. Babble first has MouthCourse
 * lay out a mouth position for each block of 32 frames, then makes the breath noise for the whole
 * length from that course. In its main loop the pitch and the wanted harmonics are renewed once a
 * block, while the phase and the gains move on at every frame. The breath rolls the shared dice
 * before the pitch's waver does, so that order is part of the result.
 */
#include "engine/synth/Voice.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine::synth {

namespace {

/// A position of the mouth. The formants are those of a very small throat.
struct Mouth {
    // Both formants are in hertz; `voiced` scales the harmonics and `breath` the noise.
    float lowFormant;
    float highFormant;
    float voiced;
    float breath;
};

struct Letter {
    char letter;
    /// Its share of the time; a vowel's is 1.
    float weight;
    Mouth mouth;
};

// Sized by voiceLetters, so a new letter must be added in both places. The order is free, as rows
// are found by their letter.
constexpr std::array<Letter, voiceLetters.size()> alphabet{{
    {'a', 1, {1150, 1800, 1, 0.02f}},    {'e', 1, {760, 2650, 0.9f, 0.02f}},
    {'i', 1, {450, 3300, 0.8f, 0.02f}},  {'o', 1, {720, 1150, 0.95f, 0.01f}},
    {'u', 1, {460, 950, 0.8f, 0.01f}},   {'y', 0.45f, {380, 3400, 0.5f, 0}},
    {'m', 0.7f, {300, 500, 0.4f, 0}},    {'n', 0.6f, {300, 1900, 0.35f, 0}},
    {'l', 0.45f, {430, 1600, 0.5f, 0}},  {'w', 0.5f, {360, 750, 0.45f, 0}},
    {'r', 0.5f, {520, 1400, 0.55f, 0}},  {'h', 0.55f, {1000, 2000, 0, 0.3f}},
    {'f', 0.6f, {600, 3200, 0, 0.18f}},  {'s', 0.7f, {500, 5200, 0, 0.22f}},
    {'b', 0.35f, {300, 800, 0.06f, 0}},  {'p', 0.4f, {400, 900, 0, 0.04f}},
    {'d', 0.35f, {300, 2300, 0.06f, 0}}, {'t', 0.4f, {400, 4000, 0, 0.1f}},
    {'g', 0.35f, {300, 1700, 0.08f, 0}}, {'k', 0.4f, {500, 2400, 0, 0.1f}},
    {' ', 0.7f, {700, 1700, 0, 0}},
}};

constexpr std::size_t harmonicCount = 24;
constexpr std::size_t blockFrames = 32;
using Harmonics = std::array<float, harmonicCount>;

// 1 at the formant itself and a half at one width to either side.
float Resonance(float hertz, float formant, float width) {
    const float offset = (hertz - formant) / width;
    return 1 / (1 + offset * offset);
}

/// The formants are wide so that a high voice, whose harmonics lie far apart, still shows its vowel.
Harmonics HarmonicsOf(const Mouth& mouth, float hertz) {
    Harmonics gains{};
    float power = 0;
    for (std::size_t h = 0; h < harmonicCount; ++h) {
        const float at = hertz * static_cast<float>(h + 1);
        gains[h] = Resonance(at, mouth.lowFormant, 240) + 0.4f * Resonance(at, mouth.highFormant, 280);
        // Strengthens the fundamental, whatever the vowel.
        if (h == 0) gains[h] += 0.35f;
        // Fades the harmonics from 4500 Hz to nothing at 7000: one at 5750 Hz is halved.
        gains[h] *= std::clamp((7000 - at) / 2500, 0.0f, 1.0f);
        power += gains[h] * gains[h];
    }
    // Gives every mouth a total power of `voiced` squared, however many harmonics its formants
    // catch. The pitch must be below 7000 Hz, or there is no power to divide by.
    for (float& gain : gains) gain *= mouth.voiced / std::sqrt(power);
    return gains;
}

/// The mouth for each block of frames, moving as fast as lips can.
std::vector<Mouth> MouthCourse(std::string_view letters, std::size_t blockCount) {
    std::vector<Letter> spoken;
    float totalWeight = 0;
    for (const char letter : letters) {
        // The letters must come from voiceLetters, because a failed search is not checked.
        spoken.push_back(*std::ranges::find(alphabet, letter, &Letter::letter));
        totalWeight += spoken.back().weight;
    }

    // The share of the remaining way covered in one block. Voice and breath follow faster than the
    // shape, so a consonant cuts in before the formants have arrived.
    const float shapeFollow = Duration(blockFrames) / 0.028f;
    const float breathFollow = Duration(blockFrames) / 0.011f;
    std::vector<Mouth> course;
    // Starts in the first letter's position, so there must be one.
    Mouth mouth = spoken.front().mouth;
    float said = 0;
    for (const Letter& letter : spoken) {
        said += letter.weight;
        // Compares with the running total, so rounding never adds up. For "ma" over 100 blocks, m
        // ends at 0.7 / 1.7 of them and takes 42, leaving 58 for a. The last letter brings the
        // share to exactly 1, which fills the course.
        while (static_cast<float>(course.size()) < said / totalWeight * static_cast<float>(blockCount)) {
            mouth.lowFormant = std::lerp(mouth.lowFormant, letter.mouth.lowFormant, shapeFollow);
            mouth.highFormant = std::lerp(mouth.highFormant, letter.mouth.highFormant, shapeFollow);
            mouth.voiced = std::lerp(mouth.voiced, letter.mouth.voiced, breathFollow);
            mouth.breath = std::lerp(mouth.breath, letter.mouth.breath, breathFollow);
            course.push_back(mouth);
        }
    }
    return course;
}

Signal Breath(const std::vector<Mouth>& course, float seconds, Dice& dice) {
    Gesture gesture;
    gesture.seconds = seconds;
    gesture.shape = Shape::Hold;
    gesture.pitch.points.clear();
    // One pitch point per block makes the noise follow the upper formant.
    for (const Mouth& mouth : course) gesture.pitch.points.push_back(HertzToPitch(mouth.highFormant));
    Signal breath = Noise(gesture, 2.5f, dice);
    // At a common level, the mouth's `breath` alone decides how loud the noise is.
    Level(breath);
    return breath;
}

/// Adds the voice's harmonics at `phase`, in turns, to `sample`. Each gain glides a block's share of the way
/// towards the wanted one.
float AddHarmonics(float sample, float phase, const Harmonics& wanted, Harmonics& gains) {
    // Each harmonic's sine follows from the two below it.
    const float twiceCosine = 2 * std::cos(fullTurn * phase);
    // The sine of harmonic 0, from which the recurrence starts.
    float below = 0;
    float sine = std::sin(fullTurn * phase);
    for (std::size_t h = 0; h < harmonicCount; ++h) {
        // Covers about 64% of the gap in a block, which avoids a click when the wanted gains jump.
        gains[h] += (wanted[h] - gains[h]) / blockFrames;
        sample += gains[h] * sine;
        // sin((n+1)x) = 2 cos(x) sin(nx) - sin((n-1)x), which spares a sine call per harmonic.
        below = std::exchange(sine, twiceCosine * sine - below);
    }
    return sample;
}

}  // namespace

Signal Babble(const Gesture& gesture, std::string_view letters, Dice& dice) {
    Signal signal(Frames(gesture.seconds));
    // The extra block covers the frames left over: 100 frames need 4 blocks, not 3.
    const std::vector<Mouth> course = MouthCourse(letters, signal.size() / blockFrames + 1);
    const Signal breath = Breath(course, gesture.seconds, dice);

    Harmonics gains{};
    Harmonics wanted{};
    float phase = 0;
    float hertz = 0;
    // A perfectly steady pitch sounds like a machine.
    float waver = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const Mouth& mouth = course[i / blockFrames];
        if (i % blockFrames == 0) {
            // The pull back towards 0 keeps the waver within 2 semitones, as 0.06 / 0.03 is 2.
            waver = 0.97f * waver + 0.06f * dice.Roll();
            hertz = gesture.Hertz(Duration(i)) * SemitonesToRatio(waver);
            wanted = HarmonicsOf(mouth, hertz);
        }
        // Adding up the phase lets the pitch change without a jump in the wave; dropping whole
        // turns keeps it precise.
        phase += hertz / audioSampleRate;
        phase -= std::floor(phase);
        const float sample = AddHarmonics(breath[i] * mouth.breath * 0.5f, phase, wanted, gains);
        signal[i] = sample * gesture.Gain(Duration(i));
    }
    return signal;
}

}  // namespace engine::synth
