#pragma once

#include <optional>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// What lines and trails share: an unlit band along a row of points, turned towards the viewer.
class Ribbon : public Drawable {
public:
    static void Describe(Schema<Ribbon>& schema);

    /// In world units, whatever the object's scale.
    float width = 0.1f;
    Color color;
    /// Without these the band keeps its width and colour to the end.
    std::optional<float> endWidth;
    std::optional<Color> endColor;
    /// Runs along the band from its left to its right.
    Asset<Sprite> sprite;
    /// Repeats the sprite in its own proportions; otherwise it is stretched over the whole band.
    bool tiled = true;
    Blend blend = Blend::Alpha;

protected:
    struct Point {
        Vec3 position;
        /// 0 has the first width and colour, 1 those of the end.
        float progress = 0;
    };

    void DrawBand(DrawContext& context, std::span<const Point> band) const;
};

}  // namespace engine
