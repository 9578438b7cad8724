#pragma once

#include "engine/synth/Instruments.h"

namespace engine::synth {

/// A Sampler over the system's General MIDI soundfont, which is opened on first use.
Signal SampleSoundFont(const Instrument& instrument, int key, float seconds);

}  // namespace engine::synth
