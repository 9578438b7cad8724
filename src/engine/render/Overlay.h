#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawContext;

/// A component that draws its object's whole tree itself, on top of every camera's picture. Cameras skip
/// that tree, and so does the search for further overlays.
///
/// World units are logical pixels here: x right and y up from the screen's bottom left corner, seen
/// along +z. Things cover each other in the order they are drawn, except that meshes drawn one straight
/// after another share a depth buffer and so make one solid model.
class Overlay : public Component {
public:
    /// Meshes are cut off this far in front of and behind z = 0.
    static constexpr float depthReach = 2000;

    /// Higher is drawn later; equal orders keep their order in the scene.
    virtual int OverlayOrder() const = 0;
    virtual void DrawOverlay(DrawContext& context) = 0;
};

}  // namespace engine
