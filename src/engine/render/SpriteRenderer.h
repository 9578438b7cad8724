#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Shows a sprite, unlit, in its object's xy plane. It reads the right way round when seen along +z.
class SpriteRenderer : public Drawable {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Draw(DrawContext& context) override;
    std::optional<Bounds> WorldBounds() const override;

    Asset<Sprite> sprite;
    /// If there are any, the one at `frame` is shown in place of `sprite`, round and round.
    std::vector<Asset<Sprite>> frames;
    int frame = 0;
    float framesPerSecond = 0;

    /// In the object's units. A side of 0 keeps the sprite's shape; with both 0, `pixelsPerUnit` decides.
    Vec2 size{0};
    /// Also sets the size of a nine-slice border.
    float pixelsPerUnit = 100;
    /// The point of the sprite that sits on the object, from (0, 0) at its bottom left to (1, 1).
    Vec2 pivot{0.5f};
    /// Turns the sprite to face the viewer, whatever the object's rotation.
    bool billboard = false;
    bool flipX = false;
    bool flipY = false;

    Color color;
    Blend blend = Blend::Alpha;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    bool fillReversed = false;

private:
    const Sprite* Shown() const;
    Rect LocalRect(const Sprite& shown) const;
};

}  // namespace engine
