#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"

namespace engine {

/// A text turned into glyphs: letters joined, accents placed, right-to-left runs reordered. All measures
/// are in ems, so that wrapping and shrinking never need to shape again.
struct ShapedText {
    struct Glyph {
        Face face = Face::Rounded;
        std::uint32_t index = 0;
        /// The first character of the paragraph that it stands for.
        size_t character = 0;
        float advance = 0;
        Vec2 offset{0};
        CharacterStyle style;
    };

    struct Character {
        float advance = 0;
        bool isSpace = false;
        /// False inside a ligature or before an accent, where not even an overlong word is cut.
        bool beginsCluster = false;
        bool mayBeginLine = false;
    };

    struct Paragraph {
        /// From left to right.
        std::vector<Glyph> glyphs;
        /// In reading order.
        std::vector<Character> characters;
        bool rightToLeft = false;
    };

    /// Each character is set in the first of `preferred` that has it, else in the face that Fonts chooses.
    explicit ShapedText(std::string_view text, std::span<const Face> preferred = {});

    std::vector<Paragraph> paragraphs;
    /// The characters that no font has.
    std::u32string missing;
    /// From one baseline to the next; larger for scripts that stack marks above and below.
    float lineHeight = 0;
};

}  // namespace engine
