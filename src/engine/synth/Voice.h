#pragma once

#include "engine/synth/Generators.h"

#include <string_view>

namespace engine::synth {

/// Where the squeaky voice rests, in hertz.
inline constexpr float restingVoiceHertz = 440;

/// The letters that Babble can say; a space is a breath's pause.
inline constexpr std::string_view voiceLetters = "aeiouymnlwrhfsbpdtgk ";

/// A wordless cartoon voice: the letters share the gesture's length and are sung along its pitch,
/// the mouth gliding from each to the next. Doubling a letter holds it longer.
Signal Babble(const Gesture& gesture, std::string_view letters, Dice& dice);

}  // namespace engine::synth
