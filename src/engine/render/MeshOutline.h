#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

/// While it is enabled, draws a border round the models on its object and below it.
class MeshOutline : public Drawable {
public:
    static void Describe(Schema<MeshOutline>& schema);

    void Draw(DrawContext& context) override;

    Color color;
    /// In logical pixels, at any distance.
    float width = 10;
};

}  // namespace engine
