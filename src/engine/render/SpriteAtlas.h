#pragma once

#include <deque>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// Packs pictures side by side into a few large textures, so that many sprites make one draw call.
class SpriteAtlas {
public:
    /// A picture too large to be worth packing gets a texture of its own.
    Sprite::Region Add(const Bitmap& picture);

private:
    /// A row of pictures of about one height, filled from the left.
    struct Shelf {
        Texture* page = nullptr;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::deque<Texture> textures;
    std::vector<Shelf> shelves;
};

}  // namespace engine
