/*
 * Draws the object's rectangle as a sprite if one is set and as a styled box otherwise. A sprite
 * hands its fill on to the draw context in a SpriteStyle, while a box has its rectangle cut down
 * by FilledPart first, as BoxStyle knows nothing of fills.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

const ComponentRegistration<Image> registration;

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Field("sprite", &Image::sprite);
    schema.Field("color", &Image::color);
    schema.Property("alpha", &Image::Alpha, &Image::SetAlpha);
    schema.Field("fill", &Image::fill);
    schema.Field("fillAmount", &Image::fillAmount);
    schema.Field("keepAspect", &Image::keepAspect);
    schema.Field("blend", &Image::blend);
    schema.Field("blocksTaps", &Image::blocksTaps);
    schema.Field("sortingOrder", &Image::sortingOrder);
    schema.Field("radius", &Image::radius);
    schema.Field("softness", &Image::softness);
    schema.Field("bottomColor", &Image::bottomColor);
    schema.Field("border", &Image::border);
    schema.Field("borderColor", &Image::borderColor);
    schema.Field("lip", &Image::lip);
    schema.Field("gloss", &Image::gloss);
    schema.Field("shadow", &Image::shadow);
}

void Image::Draw(DrawContext& context) {
    // This drops the shadow too, whose alpha is scaled by this one.
    if (color.a <= 0) return;
    const Rect rect = UiRect::Of(Owner());
    if (sprite) {
        DrawSprite(context, rect);
    } else {
        BoxStyle::Draw(context, FilledPart(rect), Owner().WorldMatrix(), color);
    }
}

void Image::DrawSprite(DrawContext& context, Rect rect) const {
    // The smaller scale wins, so the whole sprite fits: 200 by 100 in a square of 100 has scales
    // 0.5 and 1, and is drawn at 100 by 50 in the middle.
    if (keepAspect && !sprite->HasBorder()) {
        const Vec2 scales = rect.Size() / sprite->Size();
        rect = Rect::Around(rect.Center(), sprite->Size() * std::min(scales.x, scales.y));
    }
    SpriteStyle style{.color = color, .blend = blend, .fill = fill, .fillAmount = fillAmount};
    if (shadow > 0) {
        // The shadow is the same sprite with the same fill, moved down, and drawn first so that
        // the picture covers it.
        SpriteStyle cast = style;
        cast.color = uiShadowColor.WithAlpha(uiShadowColor.a * color.a);
        const Vec2 drop(0, shadow);
        context.DrawSprite(&*sprite, {rect.min - drop, rect.max - drop}, Owner().WorldMatrix(), cast);
    }
    context.DrawSprite(&*sprite, rect, Owner().WorldMatrix(), style);
}

Rect Image::FilledPart(Rect rect) const {
    if (fill != FillMethod::Horizontal && fill != FillMethod::Vertical) return rect;
    const int axis = fill == FillMethod::Horizontal ? 0 : 1;
    const float length = rect.Size()[axis] * Clamp01(fillAmount);
    // The minimum stays put, so a box fills from the left or from the bottom.
    rect.max[axis] = rect.min[axis] + length;

    // Too short for its round ends, it becomes a bead that still lies inside its track.
    Vec2 size = rect.Size();
    // `ends` is the length that both round ends need, at most the thickness. A track 20 thick with
    // radius 10, filled to a length of 8, loses 20 - 8 = 12 of its thickness and becomes a bead of
    // 8 by 8, centred across the track.
    const float ends = std::min(2 * radius, size[1 - axis]);
    size[1 - axis] -= std::max(ends - length, 0.0f);
    return Rect::Around(rect.Center(), size);
}

}  // namespace engine
