#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

/// An image that triangles can wear. It lives in main memory and reaches the graphics card when it is
/// first drawn. Texture coordinate (0, 0) is its top left corner.
///
/// Four channels hold colour already multiplied by alpha. One channel holds coverage, as glyphs do, and
/// takes its colour from the vertices. Up to three halved copies are made for small sizes.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    /// A piece of the image, with its top left corner at (x, y).
    struct Patch {
        Bitmap pixels;
        int x = 0;
        int y = 0;
    };

    /// One texel of the smallest halved copy.
    static constexpr int grid = 8;
    static constexpr int RoundUpToGrid(int texels) { return (texels + grid - 1) / grid * grid; }

    explicit Texture(Bitmap pixels, Wrap wrapMode = Wrap::Clamp);
    /// A square page of an atlas. Only what is added to it may be drawn.
    Texture(int side, int bytesPerPixel);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The patch's place and size are multiples of `grid`, so that it can be halved and uploaded by itself.
    void Add(Patch patch) { patches.push_back(std::move(patch)); }
    std::span<const Patch> Patches() const { return patches; }

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsCoverage() const { return channels == 1; }
    Wrap WrapMode() const { return wrap; }

    /// Never shared by two textures, even when one takes the other's place in memory.
    std::uint64_t Id() const { return id; }

private:
    int width;
    int height;
    int channels;
    Wrap wrap = Wrap::Clamp;
    std::uint64_t id;
    std::vector<Patch> patches;
};

}  // namespace engine
