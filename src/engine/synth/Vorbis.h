#pragma once

#include "engine/synth/Signal.h"

#include <string>

namespace engine::synth {

/// The bytes of an Ogg Vorbis file that decodes to exactly as many frames as it was given.
std::string EncodeVorbis(const Channels& channels);

/// The whole of such a file as the mixer will hear it.
Channels DecodeVorbis(std::string file);

}  // namespace engine::synth
