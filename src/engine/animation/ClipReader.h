#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

/// Turns the timeline, waves and further clips of a definition into tracks. Throws a ContentError.
AnimationClip ReadClip(const Node& definition);

}  // namespace engine
