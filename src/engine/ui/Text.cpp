/*
 * Draws a label from a layout that is kept between frames. CurrentLayout shapes the text again
 * only when the text, its font or the Han face has changed, and lays it out again only when the
 * frame differs. SetText and SetFont therefore drop the cache, while size, alignment and the like
 * are plain fields whose changes show up when the frames are compared. Draw paints the glyphs in
 * up to three coats, from the back: shadow, outline and letters.
 */
#include "engine/ui/Text.h"

#include <array>

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/DrawContext.h"
#include "engine/text/CoverageAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

const ComponentRegistration<Text> registration;

/// In ems. The rounded face is plumped up to suit the toys round it; the others are heavy enough.
constexpr float roundedGrowth = 0.018f;
constexpr float boldGrowth = 0.015f;
constexpr float italicSlant = 0.2f;
/// The size at which text in the world is rasterised, as its size on the screen is not known.
constexpr float worldPixelSize = 96;

/// One coat over all glyphs of a text.
struct Coat {
    /// In ems.
    float growth = 0;
    float drop = 0;
    Color color;
    bool takesTagColors = false;
};

void Paint(DrawContext& context, const TextLayout& layout, Vec2 corner, const Mat4& transform,
           const Coat& coat) {
    for (const auto& [glyph, position] : layout.glyphs) {
        const CharacterStyle& style = glyph.style;
        const float em = layout.fontSize * style.scale;
        // The growths add up: an outline of 0.1 round bold letters of the rounded face makes 0.133
        // ems.
        const float growth =
            coat.growth + (glyph.face == Face::Rounded ? roundedGrowth : 0) + (style.bold ? boldGrowth : 0);
        const CoverageAtlas::Stamp& stamp = CoverageAtlas::Shared().Glyph(
            glyph.face, glyph.index, context.IsOverlay() ? em : worldPixelSize, growth);
        if (!stamp.texture) continue;

        // A tag's colour still fades with the text: an alpha of 0.5 in a text at 0.5 gives 0.25.
        const Color color = coat.takesTagColors && style.color
                                ? style.color->WithAlpha(style.color->a * coat.color.a)
                                : coat.color;
        const Vec2 origin = corner + position;
        const auto vertex = [&](float x, float y) {
            Vec2 offset = glm::mix(stamp.min, stamp.max, Vec2(x, y));
            // The slant grows with the height above the glyph's origin: a point 0.7 ems up leans
            // right by 0.14, and one below the origin leans left.
            offset += Vec2(style.italic ? offset.y * italicSlant : 0, -coat.drop);
            return FlatVertex{Vec3(origin + offset * em, 0), glm::mix(stamp.uvMin, stamp.uvMax, Vec2(x, y)),
                              color};
        };
        context.Quads(stamp.texture, std::array{vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)},
                      transform);
    }
}

}  // namespace

/// The shaping lasts until the text changes, and the layout until its frame does.
struct Text::Cache {
    Cache(std::string_view text, std::span<const Face> faces) : shaped(text, faces) {}

    // The face in force when the text was shaped. CurrentLayout shapes again once it is another.
    Face hanFace = Fonts::HanFace();
    ShapedText shaped;
    TextFrame frame;
    // Built from the two members above, so it has to be declared after them.
    TextLayout layout{shaped, frame};
};

// Defined here because the cache's unique_ptr needs the complete Cache to destroy it.
Text::Text() = default;
Text::~Text() = default;

void Text::Describe(Schema<Text>& schema) {
    schema.Property("text", &Text::GetText, &Text::SetText);
    schema.Property("font", &Text::GetFont, &Text::SetFont);
    schema.Field("size", &Text::size);
    schema.Field("shrinkTo", &Text::shrinkTo);
    schema.Field("color", &Text::color);
    schema.Property("alpha", &Text::Alpha, &Text::SetAlpha);
    schema.Field("align", &Text::align);
    schema.Field("wrap", &Text::wrap);
    schema.Field("lineSpacing", &Text::lineSpacing);
    schema.Field("outline", &Text::outline);
    schema.Field("shadow", &Text::shadow);
    schema.Field("outlineColor", &Text::outlineColor);
    schema.Field("matchOutline", &Text::matchOutline);
    schema.Field("maxWidth", &Text::maxWidth);
    schema.Field("sortingOrder", &Text::sortingOrder);
    schema.Operation("SetText", &Text::SetText);
}

void Text::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    cache.reset();
}

void Text::SetFont(const Asset<Font>& value) {
    if (value == font) return;
    font = value;
    cache.reset();
}

bool Text::Fits() const {
    // Without a rectangle there is nothing to overflow, so such a text counts as fitting.
    return CurrentLayout().fits || Frame().IsEmpty();
}

std::string Text::MissingCharacters() const {
    // Called for its side effect: until then the cache may be empty or out of date.
    CurrentLayout();
    return EncodeUtf8(cache->shaped.missing);
}

void Text::Draw(DrawContext& context) {
    if (color.a <= 0) return;
    const TextLayout& layout = CurrentLayout();
    const Vec2 corner = Frame().min;
    const Mat4& transform = Owner().WorldMatrix();

    const Handle<Image> behind = matchOutline ? Owner().GetInParents<Image>() : nullptr;
    const Color tone = behind ? EdgeTone(behind->color) : outlineColor;
    // The outline's glyphs overlap, and would linger as dark blots if they faded no faster than the letters.
    const Color edge = tone.WithAlpha(tone.a * color.a * color.a * context.Tint().a);
    // The shadow is grown as much as the outline, so it has the same shape, only lower.
    if (shadow > 0)
        Paint(context, layout, corner, transform, {.growth = outline, .drop = shadow, .color = edge});
    if (outline > 0) Paint(context, layout, corner, transform, {.growth = outline, .color = edge});
    Paint(context, layout, corner, transform, {.color = color, .takesTagColors = true});
}

void Text::Arrange() {
    if (maxWidth <= 0) return;
    // The frame's width comes from `maxWidth` and not from the rectangle, so the width set here
    // does not narrow the next layout.
    if (const Handle<UiRect> rect = Owner().Get<UiRect>())
        rect->SetSize({CurrentLayout().size.x, rect->Size().y});
}

Rect Text::Frame() const {
    const Rect rect = UiRect::Of(Owner());
    if (maxWidth <= 0) return rect;
    const Vec2 room(maxWidth, rect.Height());
    // A rectangle from -100 to 100, with a `maxWidth` of 300 and centred text, gives a frame from
    // -150 to 150.
    return Rect::FromSize(rect.min + (rect.Size() - room) * AnchorPoint(align), room);
}

const TextLayout& Text::CurrentLayout() const {
    if (!cache || cache->hanFace != Fonts::HanFace()) {
        const std::span<const Face> faces =
            font ? std::span<const Face>(font->faces) : std::span<const Face>();
        cache = std::make_unique<Cache>(text, faces);
    }

    const Rect room = Frame();
    // With no room given, the text is neither wrapped nor shrunk. With room, a size of 56 may go
    // down to 25.2 at the default `shrinkTo`.
    const bool bounded = !room.IsEmpty();
    const TextFrame frame{.size = room.Size(),
                          .fontSize = size,
                          .minFontSize = bounded ? size * shrinkTo : size,
                          .alignment = AnchorPoint(align),
                          .lineSpacing = lineSpacing,
                          .wrap = wrap && bounded};
    if (frame != cache->frame) {
        cache->frame = frame;
        cache->layout = TextLayout(cache->shaped, frame);
    }
    return cache->layout;
}

}  // namespace engine
