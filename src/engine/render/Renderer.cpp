/*
 * Records the current frame, has the device draw it at a given size, and then copies it to the
 * window, reads it back or waits for it to finish.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Recording.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {

Renderer::Renderer() : device(std::make_unique<GlDevice>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawToWindow(const Area& picture) {
    if (picture.width <= 0 || picture.height <= 0) return;
    DrawFrame(picture.width, picture.height);
    device->CopyToWindow(picture.x, picture.y);
}

Bitmap Renderer::Capture(int width, int height) {
    DrawFrame(width, height);
    return device->ReadPicture();
}

void Renderer::DrawAndWait(int width, int height) {
    DrawFrame(width, height);
    // Blocks until the graphics commands issued so far are complete.
    glFinish();
}

void Renderer::ClearAndWait(int width, int height) {
    // Draws an empty list of passes without recording the scene, and leaves the statistics of the
    // last real frame as they were.
    device->Draw({}, width, height);
    glFinish();
}

void Renderer::DrawFrame(int width, int height) {
    statistics = device->Draw(RecordFrame(), width, height);
}

}  // namespace engine
