#pragma once

#include <cstdint>

#include "engine/render/Bitmap.h"

namespace engine {

/// An image that triangles can wear. It lives in main memory and reaches the graphics card when it is
/// first drawn. Texture coordinate (0, 0) is its top left corner.
///
/// Four channels hold colour already multiplied by alpha. One channel holds coverage, as glyphs do, and
/// takes its colour from the vertices. Up to three halved copies are made for small sizes, so leave a
/// few clear pixels between the pictures of an atlas.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    explicit Texture(Bitmap pixels, Wrap wrapMode = Wrap::Clamp);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces the pixels under `patch`, whose top left corner goes to (x, y).
    void Write(const Bitmap& patch, int x, int y);

    int Width() const { return image.width; }
    int Height() const { return image.height; }
    const Bitmap& Pixels() const { return image; }
    Wrap WrapMode() const { return wrap; }

    /// Never shared by two textures, even when one takes the other's place in memory.
    std::uint64_t Id() const { return id; }
    /// Grows with every Write.
    int Revision() const { return revision; }

private:
    Bitmap image;
    Wrap wrap;
    std::uint64_t id;
    int revision = 0;
};

}  // namespace engine
