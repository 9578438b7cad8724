#pragma once

#include "engine/synth/Signal.h"

namespace engine::synth {

/// The colour of a tone. The first four can be held; the rest are struck things.
enum class Wave { Sine, Flute, Reed, Buzz, Wood, Glass, Metal, Drum };

/// How the loudness moves over a sound's length.
enum class Shape { Pluck, Hold, Swell, Rise, Fall };

struct Wobble {
    float hertz = 0;
    float depth = 0;
};

/// The course that a generated sound takes.
struct Gesture {
    float seconds = 0.2f;
    /// Semitones above 1 Hz, so that a glide is even to the ear.
    Curve pitch;
    /// Depth in semitones.
    Wobble vibrato;
    /// Depth 0..1 of the loudness.
    Wobble flutter;
    Shape shape = Shape::Pluck;

    float Hertz(float time) const;
    float Gain(float time) const;
};

float HertzToPitch(float hertz);

Signal Tone(const Gesture& gesture, Wave wave);

/// A band of noise around the gesture's pitch: `focus` 1 is a rush, 10 nearly a whistle.
Signal Noise(const Gesture& gesture, float focus, Dice& dice);

/// One bubble coming up: a ping that rises as it dies, and dies the sooner the smaller it is.
Signal Bubble(float hertz);

}  // namespace engine::synth
