#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawContext;

/// A component that can be seen. Under an Overlay it is drawn in tree order; anywhere else every camera
/// whose layer mask holds its object draws it, by sorting order and then from far to near.
class Drawable : public Component {
public:
    /// Called only when a picture is wanted, perhaps several times a frame or never, so it must not
    /// change anything that the game can observe.
    virtual void Draw(DrawContext& context) = 0;

    /// The box that holds the drawing, for culling, sorting and framing. Without one the drawable is
    /// never culled and is sorted by its object's position.
    virtual std::optional<Bounds> WorldBounds() const { return std::nullopt; }

    /// Higher is drawn later. Solid meshes ignore it: they hide what is behind them whatever the order.
    int sortingOrder = 0;
};

}  // namespace engine
