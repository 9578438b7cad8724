/*
 * Wraps shaped text into lines, shrinks the font until they fit the frame, and places each glyph.
 * Wrapping is done in ems, so a smaller font means a wider limit and new line ends, but no new
 * shaping. Once the size is settled, the constructor aligns the block of lines in the frame and
 * walks down it baseline by baseline.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float shrinkStep = 0.96f;
/// How far the baseline lies below the middle of a line, in ems; it centres capitals and digits.
constexpr float baselineDrop = 0.34f;
/// Keeps rounding from wrapping a text in a box that was measured for it.
constexpr float tolerance = 1.001f;

struct Line {
    const ShapedText::Paragraph* paragraph = nullptr;
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

/// The lines at one font size, measured in ems.
struct Wrapping {
    std::vector<Line> lines;
    Vec2 size{0};
    bool cutsWord = false;
};

/// Where the line that starts at `begin` ends, with the spaces that follow it.
size_t FindLineEnd(const ShapedText::Paragraph& paragraph, size_t begin, float maxWidth, bool& cutsWord) {
    size_t lastBreak = begin;
    size_t lastCluster = begin;
    float width = 0;
    for (size_t i = begin; i < paragraph.characters.size(); ++i) {
        const ShapedText::Character& character = paragraph.characters[i];
        if (character.mayBeginLine) lastBreak = i;
        if (character.beginsCluster) lastCluster = i;
        width += character.advance;
        // Spaces may hang over the edge, and the first cluster is accepted however wide it is, so
        // each line moves forward. With a limit of 5 and letters and space 1 em wide, "aaa bbb"
        // overflows at its second "b" and breaks before the first.
        if (width <= maxWidth || character.isSpace || lastCluster == begin) continue;
        if (lastBreak > begin) return lastBreak;
        cutsWord = true;
        return lastCluster;
    }
    return paragraph.characters.size();
}

// Trailing spaces are left out of the width, which would otherwise shift centred and right-aligned
// lines. The next line still begins after them.
Line TrimmedLine(const ShapedText::Paragraph& paragraph, size_t begin, size_t end) {
    while (end > begin && paragraph.characters[end - 1].isSpace) --end;
    Line line{&paragraph, begin, end};
    for (size_t i = begin; i < end; ++i) line.width += paragraph.characters[i].advance;
    return line;
}

Wrapping Wrap(const ShapedText& text, const TextFrame& frame, float fontSize) {
    const float maxWidth =
        frame.wrap ? frame.size.x * tolerance / fontSize : std::numeric_limits<float>::max();
    Wrapping wrapping;
    for (const ShapedText::Paragraph& paragraph : text.paragraphs) {
        size_t begin = 0;
        // Runs once even for an empty paragraph, giving it a line of its own.
        do {
            const size_t end = FindLineEnd(paragraph, begin, maxWidth, wrapping.cutsWord);
            wrapping.lines.push_back(TrimmedLine(paragraph, begin, end));
            wrapping.size.x = std::max(wrapping.size.x, wrapping.lines.back().width);
            begin = end;
        } while (begin < paragraph.characters.size());
    }
    if (!wrapping.lines.empty()) {
        const auto gaps = static_cast<float>(wrapping.lines.size() - 1);
        // The first line counts as 1 em and each further one adds a line advance: three lines at
        // 1.15 are 3.3 ems high.
        wrapping.size.y = 1 + gaps * text.lineHeight * frame.lineSpacing;
    }
    return wrapping;
}

bool Fits(const Wrapping& wrapping, const TextFrame& frame, float fontSize) {
    const Vec2 size = wrapping.size * fontSize / tolerance;
    return !wrapping.cutsWord && size.x <= frame.size.x && size.y <= frame.size.y;
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextFrame& frame) : fontSize(frame.fontSize) {
    // Leaves an empty layout and also keeps Wrap from dividing by zero.
    if (fontSize <= 0) return;

    Wrapping wrapping = Wrap(text, frame, fontSize);
    while (!Fits(wrapping, frame, fontSize) && fontSize > frame.minFontSize && frame.minFontSize > 0) {
        // The maximum makes the last try land on the minimum: from 40 with a minimum of 38, the
        // sizes are 40, 38.4 and 38. A minimum of 0 turns shrinking off.
        fontSize = std::max(fontSize * shrinkStep, frame.minFontSize);
        wrapping = Wrap(text, frame, fontSize);
    }
    fits = Fits(wrapping, frame, fontSize);
    size = wrapping.size * fontSize;
    lineCount = static_cast<int>(wrapping.lines.size());

    const Vec2 corner = (frame.size - size) * frame.alignment;
    // Starts from the top of the block. At font size 50 the first baseline lies 0.84 * 50 = 42
    // below it.
    float baseline = corner.y + size.y - (0.5f + baselineDrop) * fontSize;
    for (const Line& line : wrapping.lines) {
        // The block stays where the screen's design put it, but Arabic lines start flush on the right.
        const bool flushRight = line.paragraph->rightToLeft && frame.alignment.x == 0;
        float pen = corner.x + (size.x - line.width * fontSize) * (flushRight ? 1 : frame.alignment.x);
        for (const ShapedText::Glyph& glyph : line.paragraph->glyphs) {
            // Glyphs are stored from left to right for the whole paragraph, not line by line, so
            // each line picks its own by character index and keeps their order.
            if (glyph.character < line.begin || glyph.character >= line.end) continue;
            glyphs.push_back({glyph, Vec2(pen, baseline) + glyph.offset * fontSize});
            pen += glyph.advance * fontSize;
        }
        baseline -= text.lineHeight * frame.lineSpacing * fontSize;
    }
}

}  // namespace engine
