#pragma once

namespace engine {

/// Frames a second, of every clip and of the mixer, so that nothing is ever resampled.
inline constexpr int audioSampleRate = 44100;

}  // namespace engine
