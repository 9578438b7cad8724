/*
 * Splits marked-up text into characters and a style for each. The constructor cuts the input into
 * tags and stretches of plain text; tags change the state in OpenTags, and every stretch takes the
 * style in force when it is added.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/Content.h"
#include "engine/assets/Palette.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    return Content::Exists() ? Content::Current().Colors().Parse(text) : Palette().Parse(text);
}

// Accepts a positive whole number followed by exactly one percent sign: "70%" gives 0.7, while
// "70", "0%" and "70.5%" give nothing. Without a number `percent` stays 0 and is refused too.
std::optional<float> ParsePercentage(std::string_view text) {
    int percent = 0;
    const char* end = text.data() + text.size();
    const char* rest = std::from_chars(text.data(), end, percent).ptr;
    if (percent <= 0 || std::string_view(rest, end) != "%") return std::nullopt;
    return static_cast<float>(percent) / 100;
}

/// The tags that are open, outermost first.
class OpenTags {
public:
    /// Takes the text between the brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // Bold and italic are switches, not stacks: one `</b>` ends any number of `<b>`.
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic = tag == "i";
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            // A closing tag with nothing open is still swallowed as a tag. Nested sizes replace
            // each other and do not multiply.
            if (!scales.empty()) scales.pop_back();
        } else if (const auto color = tag.starts_with("color=") ? ParseColor(value) : std::nullopt) {
            colors.push_back(*color);
        } else if (const auto scale = tag.starts_with("size=") ? ParsePercentage(value) : std::nullopt) {
            scales.push_back(*scale);
        } else {
            return false;
        }
        return true;
    }

    CharacterStyle Style() const {
        return {.color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                .scale = scales.empty() ? 1 : scales.back(),
                .bold = bold,
                .italic = italic};
    }

private:
    std::vector<Color> colors;
    std::vector<float> scales;
    bool bold = false;
    bool italic = false;
};

}  // namespace

Markup::Markup(std::string_view text) {
    OpenTags tags;
    while (!text.empty()) {
        const size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        const std::string_view tag = close == std::string_view::npos ? "" : text.substr(1, close - 1);
        if (tag == "br" || tags.Apply(tag)) {
            if (tag == "br") characters += U'\n';
            text.remove_prefix(close + 1);
        } else {
            // Searching from 1 lets a bracket that opens no tag count as text and guarantees
            // progress. "< b<b>c" yields "< b" first and then the tag.
            const size_t length = std::min(text.find('<', 1), text.size());
            for (const char32_t character : DecodeUtf8(text.substr(0, length))) {
                if (character != U'\r') characters += character == U'\t' ? U' ' : character;
            }
            text.remove_prefix(length);
        }
        // Only the characters just added get the present style, as resize leaves the earlier ones
        // alone. A line break gets one as well, which keeps both lists equally long.
        styles.resize(characters.size(), tags.Style());
    }
}

}  // namespace engine
