/*
 * Keeps a texture on the graphics card in step with its source. The constructor reserves storage
 * and sets the sampling, but uploads no pixels; Bind then sends the patches still outstanding,
 * with their halved copies.
 */
#include "engine/render/gl/GlTexture.h"

#include <algorithm>
#include <bit>

#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int mostLevels = std::bit_width(unsigned{Texture::grid});

int LevelsOf(const Texture& texture) {
    // A longest side of 4 gives three levels: 4, 2 and 1. Asking for more than a size allows is an
    // error in OpenGL.
    const auto longestSide = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
    return std::min(mostLevels, static_cast<int>(std::bit_width(longestSide)));
}

// The driver could make the halved copies, but only of a whole page at a time.
void Upload(const Texture& texture, const Texture::Patch& patch) {
    // Rows are tightly packed. By default OpenGL expects them to start at multiples of four bytes,
    // which would skew coverage with odd widths.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Bitmap halved;
    const Bitmap* pixels = &patch.pixels;
    for (int level = 0; level < LevelsOf(texture); ++level) {
        // Each level is halved from the one before, and the patch's corner is halved with it: x =
        // 16 becomes 8, then 4.
        if (level > 0) pixels = &(halved = pixels->Halved());
        glTexSubImage2D(GL_TEXTURE_2D, level, patch.x >> level, patch.y >> level, pixels->width,
                        pixels->height, texture.IsCoverage() ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels->bytes.data());
    }
}

}  // namespace

GlTexture::GlTexture(const Texture& source) {
    const GLint wrap = source.WrapMode() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;

    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, LevelsOf(source), source.IsCoverage() ? GL_R8 : GL_RGBA8, source.Width(),
                   source.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (source.IsCoverage()) {
        // Coverage then reads as white multiplied by alpha, and needs no shader of its own.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &name);
}

void GlTexture::Bind(const Texture& source) {
    glBindTexture(GL_TEXTURE_2D, name);
    // Patches go up in order, so a later one wins where they overlap. With three of five already
    // sent, the last two follow.
    for (const Texture::Patch& patch : source.Patches().subspan(uploadedPatches)) Upload(source, patch);
    uploadedPatches = source.Patches().size();
}

}  // namespace engine
