/*
 * Makes a framebuffer with its own storage for color and, for Smooth, depth, and copies its color
 * to whichever target is bound.
 */
#include "engine/render/gl/GlTarget.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

GlTarget::GlTarget(Kind kind, int widthInPixels, int heightInPixels)
    : width(widthInPixels), height(heightInPixels) {
    // Zero samples asks for ordinary storage with one sample.
    const int samples = kind == Kind::Smooth ? 4 : 0;
    glGenFramebuffers(1, &framebuffer);
    Bind();
    color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    if (kind == Kind::Smooth) depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(
            fmt::format("the graphics driver cannot draw {} x {} pixels", width, height));
    }
}

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
    // A Plain target has zero here, which OpenGL ignores.
    glDeleteRenderbuffers(1, &depth);
}

GLuint GlTarget::Attach(GLenum attachment, GLenum format, int samples) const {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void GlTarget::CopyToBound(int x, int y) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // OpenGL ES allows a multisampled source to be copied only to the same rectangle, so a Smooth
    // target needs x and y of zero. A Plain one can be placed elsewhere.
    glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine
