#include "engine/render/Texture.h"

#include <utility>

namespace engine {

namespace {

std::uint64_t lastId = 0;

}  // namespace

Texture::Texture(Bitmap pixels, Wrap wrapMode) : image(std::move(pixels)), wrap(wrapMode), id(++lastId) {}

void Texture::Write(const Bitmap& patch, int x, int y) {
    image.Paste(patch, x, y);
    ++revision;
}

}  // namespace engine
