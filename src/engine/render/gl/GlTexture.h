#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

class Texture;

/// The graphics card's copy of a Texture.
class GlTexture {
public:
    explicit GlTexture(const Texture& source);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    /// Brings the copy up to date first.
    void Bind(const Texture& source);

private:
    GLuint name = 0;
    std::size_t uploadedPatches = 0;
};

}  // namespace engine
