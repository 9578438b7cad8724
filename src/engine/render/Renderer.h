#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

class GlDevice;

/// What the last frame cost.
struct FrameStatistics {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws the world's cameras and overlays. Make one after the OpenGL ES 3 context and destroy it before;
/// nothing else in the engine needs a context. It multisamples in buffers of its own, so the window
/// needs neither samples nor depth.
class Renderer {
public:
    /// A part of the window in device pixels, from the bottom left.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    Renderer();
    ~Renderer();

    /// Draws the screen into `picture` of the window's back buffer, with dark bars round it.
    void DrawToWindow(const Area& picture);
    /// Draws the screen at this size in pixels and reads it back.
    Bitmap Capture(int width, int height);
    /// Draws the screen out of sight and waits until it is done, for timing.
    void DrawAndWait(int width, int height);
    /// The same with nothing in the picture: the least that any frame costs.
    void ClearAndWait(int width, int height);

    const FrameStatistics& Statistics() const { return statistics; }

private:
    void DrawFrame(int width, int height);

    std::unique_ptr<GlDevice> device;
    FrameStatistics statistics;
};

}  // namespace engine
