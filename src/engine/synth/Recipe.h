#pragma once

#include <cstdint>

#include "engine/assets/Node.h"
#include "engine/synth/Instruments.h"
#include "engine/synth/Mastering.h"

namespace engine::synth {

/// Makes the mastered mono sound that a recipe (docs/content/sound.md) describes.
Channels RenderRecipe(const Node& recipe, const Sampler& sampler);

AudioKind RecipeKind(const Node& recipe);

/// Changes with the recipe and with every recipe that it uses.
std::uint64_t RecipeFingerprint(const Node& recipe);

}  // namespace engine::synth
