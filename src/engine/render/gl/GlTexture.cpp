#include "engine/render/gl/GlTexture.h"

#include <algorithm>
#include <bit>

#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int mostLevels = 4;

bool IsCoverage(const Texture& texture) {
    return texture.Pixels().channels == 1;
}

}  // namespace

GlTexture::GlTexture(const Texture& source) {
    const auto longestSide = static_cast<unsigned>(std::max(source.Width(), source.Height()));
    const int levels = std::min(mostLevels, static_cast<int>(std::bit_width(longestSide)));
    const GLint wrap = source.WrapMode() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;

    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, IsCoverage(source) ? GL_R8 : GL_RGBA8, source.Width(),
                   source.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (IsCoverage(source)) {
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
    if (revision == source.Revision()) return;

    revision = source.Revision();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, source.Width(), source.Height(),
                    IsCoverage(source) ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, source.Pixels().bytes.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
