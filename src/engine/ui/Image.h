#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/BoxStyle.h"

namespace engine {

/// Fills its object's rectangle with a sprite or, when it has none, with a box in its BoxStyle.
class Image : public Drawable, public BoxStyle {
public:
    static void Describe(Schema<Image>& schema);

    void Draw(DrawContext& context) override;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// One with a border is nine-sliced. Of the BoxStyle, a sprite has only the `shadow`.
    Asset<Sprite> sprite;
    Color color;
    /// A box fills horizontally or vertically and keeps its round ends; only a sprite fills radially.
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    /// Fits a sprite without a border into the rectangle instead of stretching it.
    bool keepAspect = true;
    Blend blend = Blend::Alpha;
    /// Keeps taps from the buttons behind it.
    bool blocksTaps = false;

private:
    void DrawSprite(DrawContext& context, Rect rect) const;
    Rect FilledPart(Rect rect) const;
};

}  // namespace engine
