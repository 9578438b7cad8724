#pragma once

#include "engine/synth/Signal.h"

namespace engine::synth {

/// The reverberation alone, left and right, of a signal in a soft room that rings for `seconds`.
Channels Reverberate(const Signal& dry, float seconds);

}  // namespace engine::synth
