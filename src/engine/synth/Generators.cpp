/*
 * Turns a gesture into mono samples, either as a tone summed from sine partials or as filtered
 * noise. Both generators walk the signal frame by frame, asking the gesture for the frequency and
 * loudness of that moment, so glides, vibrato and flutter need no code of their own here. Pitch
 * stays in semitones until `Gesture::Hertz` converts it. A bubble is just a short rising sine
 * tone.
 */
#include "engine/synth/Generators.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

// Nothing is made above this: it would only be harsh.
constexpr float highestHertz = 11000;

struct Partial {
    float ratio;
    float gain;
    /// How fast it dies over the tone's length, on top of the tone's shape.
    float decay = 0;
};

// Ratios that are whole numbers fuse into one held note, while the uneven ones of the struck waves
// ring like wood or metal.
std::vector<Partial> PartialsOf(Wave wave) {
    switch (wave) {
        case Wave::Sine: return {{1, 1}};
        case Wave::Flute: return {{1, 1}, {2, 0.25f}, {3, 0.1f}};
        case Wave::Reed: return {{1, 1}, {3, 0.33f}, {5, 0.16f}, {7, 0.07f}};
        case Wave::Buzz:
            return {{1, 1}, {2, 0.6f}, {3, 0.45f}, {4, 0.35f}, {5, 0.27f}, {6, 0.2f}, {7, 0.13f}, {8, 0.07f}};
        case Wave::Wood: return {{1, 1}, {2.57f, 0.55f, 5}, {4.1f, 0.3f, 10}, {6.3f, 0.15f, 18}};
        case Wave::Glass: return {{1, 1}, {2.32f, 0.4f, 2}, {4.25f, 0.2f, 6}};
        case Wave::Metal:
            return {{1, 1}, {1.007f, 0.4f}, {1.51f, 0.45f, 1}, {2.76f, 0.4f, 2}, {3.93f, 0.2f, 5}};
        case Wave::Drum: return {{1, 1}, {1.59f, 0.45f, 4}, {2.14f, 0.35f, 7}, {3.6f, 0.2f, 14}};
    }
    return {};
}

// The loudness at `time`, from 0 to 1. `edges` ramps up over `attack` and down over `release`, so
// that a sound starts and ends without a jump. For Hold at 0.2 seconds the attack is min(0.03,
// 0.04) = 0.03 and the release min(0.12, 0.06) = 0.06.
float ShapeGain(Shape shape, float time, float seconds) {
    const float progress = time / seconds;
    const auto edges = [&](float attack, float release) {
        return std::clamp(std::min(time / attack, (seconds - time) / release), 0.0f, 1.0f);
    };
    switch (shape) {
        case Shape::Pluck: return std::exp(-4.5f * progress) * edges(0.002f, seconds * 0.3f);
        case Shape::Hold: return edges(std::min(0.03f, seconds * 0.2f), std::min(0.12f, seconds * 0.3f));
        // A quarter sine each way: two noises that overlap by half add up to an even level.
        case Shape::Swell: return std::sin(fullTurn / 2 * progress);
        case Shape::Rise: return progress * edges(0.01f, std::min(0.08f, seconds * 0.2f));
        case Shape::Fall: return (1 - progress) * edges(0.012f, 0.01f);
    }
    return 0;
}

}  // namespace

float Gesture::Hertz(float time) const {
    const float sway = vibrato.depth * std::sin(fullTurn * vibrato.hertz * time);
    return SemitonesToRatio(pitch.At(time / seconds) + sway);
}

// The flutter only ever takes loudness away, and takes none at time 0. With a depth of 0.4 the
// factor swings between 1 and 0.6.
float Gesture::Gain(float time) const {
    const float dip = flutter.depth * (0.5f - 0.5f * std::cos(fullTurn * flutter.hertz * time));
    return ShapeGain(shape, time, seconds) * (1 - dip);
}

// Doubling the frequency adds 12. The input must be above 0, as the logarithm has no finite value
// there.
float HertzToPitch(float hertz) {
    return 12 * std::log2(hertz);
}

Signal Tone(const Gesture& gesture, Wave wave) {
    const std::vector<Partial> partials = PartialsOf(wave);
    // Phases are counted in turns and added up step by step. Computing them as frequency times
    // time would make the wave jump whenever the pitch moves.
    std::vector<float> phases(partials.size());
    Signal signal(Frames(gesture.seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float time = Duration(i);
        const float root = gesture.Hertz(time);
        for (std::size_t p = 0; p < partials.size(); ++p) {
            const float hertz = root * partials[p].ratio;
            // Partials fade out towards the limit instead of dropping out during a glide: full up
            // to 5500 Hz, half at 8250, nothing from 11000.
            const float softening = std::clamp(2 - 2 * hertz / highestHertz, 0.0f, 1.0f);
            const float remaining = std::exp(-partials[p].decay * time / gesture.seconds);
            signal[i] += std::sin(fullTurn * phases[p]) * partials[p].gain * remaining * softening;
            phases[p] += hertz / audioSampleRate;
            // Keeping only the fraction of a turn preserves float precision in long tones.
            phases[p] -= std::floor(phases[p]);
        }
        signal[i] *= gesture.Gain(time);
    }
    return signal;
}

Signal Noise(const Gesture& gesture, float focus, Dice& dice) {
    Signal signal(Frames(gesture.seconds));
    float bandState = 0;
    float lowState = 0;
    float softened = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float time = Duration(i);
        const float hertz = std::min(gesture.Hertz(time), highestHertz);

        // A trapezoidal state-variable filter, which stays stable however fast it is swept.
        const float g = std::tan(fullTurn / 2 * hertz / audioSampleRate);
        // A higher `focus` means less damping and so a narrower band. It divides here, so it must
        // not be 0.
        const float band = (bandState + g * (dice.Roll() - lowState)) / (1 + g * (g + 1 / focus));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;

        // A second, gentler low-pass takes off the hiss above the band. The factor is capped at 1
        // so that it cannot overshoot its input.
        softened += (band - softened) * std::min(1.0f, 2.5f * g);
        // A band that sits higher is also wider and lets more noise through, so dividing by the
        // root of `g` evens out the level during a sweep.
        signal[i] = softened * gesture.Gain(time) / std::sqrt(g);
    }
    return signal;
}

Signal Bubble(float hertz) {
    constexpr float riseSemitones = 11;
    const float pitch = HertzToPitch(hertz);
    Gesture gesture;
    // At 400 Hz this gives 0.12 seconds, at 1600 Hz 0.06.
    gesture.seconds = 2.4f / std::sqrt(hertz);
    gesture.pitch.points = {pitch, pitch + riseSemitones};
    return Tone(gesture, Wave::Sine);
}

}  // namespace engine::synth
