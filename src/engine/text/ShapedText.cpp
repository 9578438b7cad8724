/*
 * Turns marked-up text into glyphs measured in ems. Markup strips the tags, the constructor splits
 * the characters at line feeds, and ShapeParagraph picks a face for each character, has Raqm shape
 * them and sums the advances per character for TextLayout to wrap by. Indices in glyphs, styles
 * and break flags count from the start of the paragraph.
 */
#include "engine/text/ShapedText.h"

#include <raqm.h>

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

#include "engine/text/LineBreaks.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

/// Positions come back in 64ths of a pixel.
constexpr float unitsPerEm = Fonts::shapingSize * 64;

float LineHeightOf(Face face) {
    switch (face) {
        case Face::Rounded:
        case Face::Plain: return 1.15f;
        case Face::Arabic:
        case Face::Thai: return 1.45f;
        default: return 1.25f;
    }
}

// Returns exactly one face per character. Characters without a face are noted in `missing` at each
// occurrence, unless they are combining, and are set in Rounded.
std::vector<Face> ChooseFaces(std::u32string_view characters, std::span<const Face> preferred,
                              std::u32string& missing) {
    std::vector<Face> faces;
    for (const char32_t character : characters) {
        const bool combining = IsCombining(character);
        // A mark stays in the face of the character before it where possible, since shaping cannot
        // place it on a letter from another font.
        if (combining && !faces.empty() && Fonts::Has(faces.back(), character)) {
            faces.push_back(faces.back());
            continue;
        }
        const std::optional<Face> face = Fonts::FaceFor(character, preferred);
        if (!face && !combining) missing += character;
        faces.push_back(face.value_or(Face::Rounded));
    }
    return faces;
}

std::vector<ShapedText::Glyph> Shape(std::u32string_view characters, std::span<const Face> faces,
                                     std::span<const CharacterStyle> styles) {
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> codes(characters.begin(), characters.end());
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    // Hinting would fit the advances to the shaping size, and they would no longer scale evenly to
    // others.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    for (size_t i = 0; i < faces.size(); ++i) {
        FT_Face face = Fonts::Open(faces[i]);
        // CoverageAtlas sets other sizes on these same faces, so the size must be put back before
        // the layout.
        if (face->size->metrics.x_ppem != Fonts::shapingSize) FT_Set_Pixel_Sizes(face, 0, Fonts::shapingSize);
        raqm_set_freetype_face_range(shaper.get(), face, i, 1);
    }
    if (!raqm_layout(shaper.get())) throw std::runtime_error("A text could not be shaped.");

    size_t count = 0;
    const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedText::Glyph> glyphs;
    for (const raqm_glyph_t& glyph : std::span(first, count)) {
        const CharacterStyle& style = styles[glyph.cluster];
        // An em is 64 * 64 = 4096 units: an advance of 2048 is 0.5 em, or 0.35 em in text sized to
        // 70%.
        const float scale = style.scale / unitsPerEm;
        glyphs.push_back({.face = faces[glyph.cluster],
                          .index = glyph.index,
                          .character = glyph.cluster,
                          .advance = static_cast<float>(glyph.x_advance) * scale,
                          .offset = Vec2(glyph.x_offset, glyph.y_offset) * scale,
                          .style = style});
    }
    return glyphs;
}

ShapedText::Paragraph ShapeParagraph(std::u32string_view characters, std::span<const CharacterStyle> styles,
                                     std::span<const Face> preferred, std::u32string& missing) {
    ShapedText::Paragraph paragraph;
    // An empty paragraph is kept, so that it becomes a blank line.
    if (characters.empty()) return paragraph;

    paragraph.rightToLeft = ReadsRightToLeft(characters);
    paragraph.glyphs = Shape(characters, ChooseFaces(characters, preferred, missing), styles);
    const std::vector<bool> breaks = FindLineBreaks(characters);
    for (size_t i = 0; i < characters.size(); ++i) {
        paragraph.characters.push_back({.isSpace = characters[i] == U' ', .mayBeginLine = breaks[i]});
    }
    // Each cluster's whole advance goes to its first character. In an "fi" ligature 0.6 em wide,
    // "f" gets 0.6 while "i" keeps 0 and does not begin a cluster.
    for (const ShapedText::Glyph& glyph : paragraph.glyphs) {
        ShapedText::Character& character = paragraph.characters[glyph.character];
        character.advance += glyph.advance;
        character.beginsCluster = !IsCombining(characters[glyph.character]);
    }
    return paragraph;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, std::span<const Face> preferred)
    : lineHeight(LineHeightOf(Face::Rounded)) {
    const Markup markup(text);
    const std::u32string_view characters = markup.characters;
    for (size_t begin = 0; begin < characters.size();) {
        // Without another line feed the rest of the text is taken. "a\n\nb" makes three
        // paragraphs, but a line feed at the very end adds none.
        const size_t length = std::min(characters.find(U'\n', begin), characters.size()) - begin;
        paragraphs.push_back(ShapeParagraph(characters.substr(begin, length),
                                            std::span(markup.styles).subspan(begin, length), preferred,
                                            missing));
        for (const Glyph& glyph : paragraphs.back().glyphs) {
            // The tallest glyph sets the spacing for the whole text, never below Rounded's 1.15.
            // Arabic asks for 1.45 at full size; at 70% it asks for 1.015 and changes nothing.
            lineHeight = std::max(lineHeight, LineHeightOf(glyph.face) * glyph.style.scale);
        }
        begin += length + 1;
    }
}

}  // namespace engine
