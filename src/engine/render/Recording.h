#pragma once

#include <vector>

#include "engine/render/RenderPass.h"

namespace engine {

/// What the world's cameras and overlays show now, in the order to draw it. Needs no graphics context.
std::vector<RenderPass> RecordFrame();

}  // namespace engine
