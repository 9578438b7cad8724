#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace engine {

/// Reads an animator's definition and all of its clips. Throws a ContentError.
AnimatorGraph ReadAnimatorGraph(const Node& definition);

}  // namespace engine
