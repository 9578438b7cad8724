#pragma once

#include "engine/synth/Signal.h"

#include <string>

namespace engine::synth {

/// Everything of one kind is equally loud; the catalogues' volumes do the rest.
enum class AudioKind { OneOff, Loop, Music };

/// Brings the audio to its kind's loudness and rounds off any peak that would clip.
void Master(Channels& channels, AudioKind kind);

float Loudness(const Channels& channels, AudioKind kind);

/// What a listener would mind, a sentence each: silence, clipping, the wrong loudness, a click at an
/// end or at a loop's seam, a tune that repeats too soon.
std::vector<std::string> AudibleFaults(const Channels& channels, AudioKind kind);

}  // namespace engine::synth
