#pragma once

#include <vector>

#include "engine/text/ShapedText.h"

namespace engine {

/// The box that a text is set in, and the rules for setting it.
struct TextFrame {
    bool operator==(const TextFrame&) const = default;

    Vec2 size{0};
    float fontSize = 0;
    /// The text shrinks as far as this before it overflows.
    float minFontSize = 0;
    /// Where the text sits: (0, 0) is bottom left and (1, 1) top right.
    Vec2 alignment{0.5f};
    float lineSpacing = 1;
    bool wrap = true;
};

/// A shaped text broken into lines and placed in a frame, at the largest size that fits.
struct TextLayout {
    struct PlacedGlyph {
        ShapedText::Glyph glyph;
        /// Its origin on the baseline, from the frame's bottom left corner.
        Vec2 position{0};
    };

    TextLayout(const ShapedText& text, const TextFrame& frame);

    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;
    /// The room that the lines take.
    Vec2 size{0};
    int lineCount = 0;
    /// False when, even at the smallest size, the text overflows or a word had to be cut.
    bool fits = true;
};

}  // namespace engine
