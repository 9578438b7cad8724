/*
 * Picks the sprite to show, works out its rectangle in the object's plane and hands both to the
 * draw context. Draw and WorldBounds share these two steps, so the bounds follow the same frame,
 * size and pivot as the picture. Without a sprite nothing is drawn and there are no bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/ComponentRegistration.h"

namespace engine {

namespace {

const ComponentRegistration<SpriteRenderer> registration;

}  // namespace

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Field("sprite", &SpriteRenderer::sprite);
    schema.Field("frames", &SpriteRenderer::frames);
    schema.Field("frame", &SpriteRenderer::frame);
    schema.Field("framesPerSecond", &SpriteRenderer::framesPerSecond);
    schema.Field("size", &SpriteRenderer::size);
    schema.Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
    schema.Field("pivot", &SpriteRenderer::pivot);
    schema.Field("billboard", &SpriteRenderer::billboard);
    schema.Field("flipX", &SpriteRenderer::flipX);
    schema.Field("flipY", &SpriteRenderer::flipY);
    schema.Field("color", &SpriteRenderer::color);
    schema.Property("alpha", &SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha);
    schema.Field("blend", &SpriteRenderer::blend);
    schema.Field("fill", &SpriteRenderer::fill);
    schema.Field("fillAmount", &SpriteRenderer::fillAmount);
    schema.Field("fillReversed", &SpriteRenderer::fillReversed);
    schema.Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

const Sprite* SpriteRenderer::Shown() const {
    const int count = static_cast<int>(frames.size());
    const int index = frame + FloorToInt(Time::Now() * framesPerSecond);
    // The second remainder brings negative indices into range: with 4 frames, -1 gives (-1 + 4) %
    // 4 = 3, the last one.
    const Asset<Sprite>& shown = count == 0 ? sprite : frames[(index % count + count) % count];
    return shown ? &*shown : nullptr;
}

Rect SpriteRenderer::LocalRect(const Sprite& shown) const {
    const Vec2 pixels = shown.Size();
    Vec2 sides = size == Vec2(0) ? pixels / pixelsPerUnit : size;
    // At most one side is still 0 here, because a size left wholly at 0 was replaced above. For a
    // 200 by 100 sprite, a size of (3, 0) becomes (3, 1.5).
    if (sides.x == 0) sides.x = sides.y * pixels.x / pixels.y;
    if (sides.y == 0) sides.y = sides.x * pixels.y / pixels.x;

    // Flipping mirrors the sprite about its pivot.
    const Vec2 anchor(flipX ? 1 - pivot.x : pivot.x, flipY ? 1 - pivot.y : pivot.y);
    // With a pivot of 0.25, a sprite 2 wide spans -0.5 to 1.5, and when flipped -1.5 to 0.5. The
    // picture itself is mirrored later, through the style.
    return Rect::FromSize(-anchor * sides, sides);
}

std::optional<Bounds> SpriteRenderer::WorldBounds() const {
    const Sprite* shown = Shown();
    if (!shown) return std::nullopt;

    const Rect rect = LocalRect(*shown);
    if (!billboard) return Bounds{{rect.min, 0}, {rect.max, 0}}.Transformed(Owner().WorldMatrix());
    // The viewer's direction is unknown here, so the bounds must hold the sprite however it turns.
    // Its farthest corner sets the radius: a rectangle from (-0.5, -1) to (1.5, 1) reaches
    // length(1.5, 1), about 1.8, at a scale of 1.
    const float reach = glm::length(glm::max(-rect.min, rect.max) * Vec2(Owner().WorldScale()));
    return Bounds::Around(Owner().Position(), Vec3(2 * reach));
}

void SpriteRenderer::Draw(DrawContext& context) {
    const Sprite* shown = Shown();
    if (!shown) return;

    Mat4 transform = Owner().WorldMatrix();
    if (billboard) {
        const Quat facing = LookRotation(context.ViewForward(), context.ViewUp());
        transform = PoseMatrix(Owner().Position(), facing, Owner().WorldScale());
    }
    // The border scale turns sprite pixels into units of the rectangle: at 100 pixels per unit, a
    // margin of 10 becomes 0.1.
    context.DrawSprite(shown, LocalRect(*shown), transform,
                       {.color = color,
                        .blend = blend,
                        .borderScale = 1 / pixelsPerUnit,
                        .fill = fill,
                        .fillAmount = fillAmount,
                        .fillReversed = fillReversed,
                        .flipX = flipX,
                        .flipY = flipY});
}

}  // namespace engine
