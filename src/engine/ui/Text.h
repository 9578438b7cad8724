#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/text/Font.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Arrange.h"

namespace engine {

struct TextLayout;

/// A label in any script, on a canvas or in the world. It wraps and shrinks to stay inside its object's
/// rectangle; with none, it is set round the object's position. It takes the tags of Markup.
///
/// Give it text in reading order: it joins letters and orders right-to-left lines itself. It sets each
/// character in the first face of its font that has it, and chooses a face by itself for the rest, or for all
/// when it has no font.
class Text : public Drawable, public Arranger {
public:
    static void Describe(Schema<Text>& schema);

    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    /// May be none.
    const Asset<Font>& GetFont() const { return font; }
    void SetFont(const Asset<Font>& value);

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// False when the text overflows or cuts a word even at its smallest size.
    bool Fits() const;
    /// The characters of the text that no font has.
    std::string MissingCharacters() const;

    void Draw(DrawContext& context) override;
    void Arrange() override;

    /// The height of an em, in the object's units.
    float size = 56;
    /// The smallest fraction of `size` to which the text shrinks; 1 never shrinks.
    float shrinkTo = 0.45f;
    Color color;
    Anchor align = Anchor::Center;
    bool wrap = true;
    float lineSpacing = 1;
    /// The outline's width and the drop of the shadow below it, in ems; both are in `outlineColor`.
    float outline = 0;
    float shadow = 0;
    Color outlineColor = Color::FromBytes(74, 35, 90);
    /// Takes the outline's colour from the nearest Image above instead, and so follows a recoloured button.
    bool matchOutline = false;
    /// When above zero, the object's rectangle is as wide as the text, up to this.
    float maxWidth = 0;

private:
    struct Cache;

    /// Where the text may go, in the object's space.
    Rect Frame() const;
    const TextLayout& CurrentLayout() const;

    std::string text;
    Asset<Font> font;
    mutable std::unique_ptr<Cache> cache;
};

}  // namespace engine
