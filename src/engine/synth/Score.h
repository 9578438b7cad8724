#pragma once

#include "engine/assets/Node.h"
#include "engine/synth/Instruments.h"

namespace engine::synth {

/// Performs a score (docs/content/sound.md) as a mastered stereo loop without a seam.
Channels RenderScore(const Node& score, const Sampler& sampler);

}  // namespace engine::synth
