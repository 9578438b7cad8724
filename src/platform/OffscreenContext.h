#pragma once

#include <optional>

#include "platform/GlWindow.h"
#include "platform/Video.h"

namespace platform {

/// Makes an OpenGL ES 3.0 context current with no display, for previews, screenshots and measurements. Its
/// own picture is a few pixels: draw into a framebuffer object.
class OffscreenContext {
public:
    /// Throws StartError when there is no OpenGL ES 3.
    OffscreenContext();

private:
    std::optional<Video> video;
    std::optional<GlWindow> window;
};

}  // namespace platform
