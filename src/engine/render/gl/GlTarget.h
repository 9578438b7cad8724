#pragma once

#include <GLES3/gl3.h>

namespace engine {

/// An offscreen surface to draw on.
class GlTarget {
public:
    /// Smooth has four samples a pixel and a depth buffer; Plain has one sample and no depth.
    enum class Kind { Smooth, Plain };

    GlTarget(Kind kind, int widthInPixels, int heightInPixels);
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;
    ~GlTarget();

    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
    /// Copies the picture to (x, y) of the bound target, averaging its samples.
    void CopyToBound(int x = 0, int y = 0) const;

    int Width() const { return width; }
    int Height() const { return height; }

private:
    GLuint Attach(GLenum attachment, GLenum format, int samples) const;

    int width;
    int height;
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
};

}  // namespace engine
