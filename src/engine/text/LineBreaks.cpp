/*
 * Finds where lines may begin, using ICU's line rules, and whether a paragraph runs from right to
 * left, using the direction of its first letter. Both work on one paragraph of UTF-32 characters.
 */
#include "engine/text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

icu::BreakIterator& LineIterator() {
    // Built once and shared by all calls. It carries its text and position along, so each use has
    // to start with setText.
    static const auto iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale("und@lb=strict"), status));
        if (!made) throw std::runtime_error("The rules for breaking lines could not be loaded.");
        return made;
    }();
    return *iterator;
}

bool IsHangul(char32_t character) {
    return uscript_hasScript(static_cast<UChar32>(character), USCRIPT_HANGUL) != 0;
}

}  // namespace

std::vector<bool> FindLineBreaks(std::u32string_view paragraph) {
    icu::UnicodeString text;
    for (const char32_t character : paragraph) text.append(static_cast<UChar32>(character));
    icu::BreakIterator& iterator = LineIterator();
    iterator.setText(text);

    std::vector<bool> breaks(paragraph.size());
    for (int offset = iterator.next(); offset != icu::BreakIterator::DONE; offset = iterator.next()) {
        // ICU counts in UTF-16 units, the result in characters. After one emoji that takes two
        // units, offset 2 becomes index 1.
        const auto index = static_cast<size_t>(text.countChar32(0, offset));
        if (index == 0 || index >= paragraph.size()) continue;
        // Korean has spaces, and young readers stumble over a word cut in two.
        breaks[index] = !(IsHangul(paragraph[index - 1]) && IsHangul(paragraph[index]));
    }
    return breaks;
}

bool ReadsRightToLeft(std::u32string_view paragraph) {
    // Digits, spaces and punctuation decide nothing: "1. " before an Arabic letter still reads
    // from right to left.
    for (const char32_t character : paragraph) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
        if (direction == U_LEFT_TO_RIGHT) return false;
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return true;
    }
    return false;
}

}  // namespace engine
