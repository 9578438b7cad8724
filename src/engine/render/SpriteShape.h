#pragma once

#include <vector>

#include "engine/render/DrawContext.h"

namespace engine {

/// The quads that lay a sprite, or plain colour, over `rect`: sliced, filled and flipped as `style` says.
/// A linear fill cuts a plain sprite off, but shortens a sliced one so that it keeps both its ends.
std::vector<FlatVertex> SpriteQuads(const Sprite* sprite, Rect rect, const SpriteStyle& style);

}  // namespace engine
