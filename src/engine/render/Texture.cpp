/*
 * Sets up a texture with its whole image as one patch, or as an empty page, and numbers it with
 * the next id.
 */
#include "engine/render/Texture.h"

#include <utility>

namespace engine {

namespace {

std::uint64_t lastId = 0;

}  // namespace

Texture::Texture(Bitmap pixels, Wrap wrapMode)
    : width(pixels.width), height(pixels.height), channels(pixels.channels), wrap(wrapMode), id(++lastId) {
    Add({std::move(pixels)});
}

Texture::Texture(int side, int bytesPerPixel)
    : width(side), height(side), channels(bytesPerPixel), id(++lastId) {}

}  // namespace engine
