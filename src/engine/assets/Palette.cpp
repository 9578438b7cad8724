/*
 * Looks up and computes colours from short texts. Parse peels modifiers off the end until
 * ParseBase can resolve what is left as a name or as hexadecimal digits. Add uses the same Parse,
 * so a palette entry can build on names added before it, even in the same map, but not on later
 * ones.
 */
#include "engine/assets/Palette.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {
namespace {

constexpr std::string_view modifiers = "+-/";

template <class Number>
std::optional<Number> ParseWhole(std::string_view text, int base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be digits, so `20x` and an empty text give no number.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

Color Modified(Color color, char modifier, float amount) {
    // Darkening towards plum keeps a colour rich, where black would make it muddy.
    constexpr Color deepShade = Color::FromBytes(0x2A, 0x0C, 0x30);
    if (modifier == '/') return color.WithAlpha(amount);
    return Lerp(color, modifier == '+' ? Color() : deepShade, amount).WithAlpha(color.a);
}

}  // namespace

void Palette::Add(const Node& colors) {
    for (const auto& [name, value] : colors.Entries()) {
        const std::optional<Color> color = Parse(value.AsString());
        if (!color) value.Fail(fmt::format("\"{}\" is not a colour", value.AsString()));
        if (!named.emplace(name, *color).second) value.Fail(fmt::format("another palette has \"{}\"", name));
    }
}

std::optional<Color> Palette::Parse(std::string_view text) const {
    // Splitting at the last modifier applies them from left to right: `red+20/50` first parses
    // `red+20`, then sets its alpha to 0.5. A name must therefore contain none of these
    // characters.
    const size_t split = text.find_last_of(modifiers);
    if (split == std::string_view::npos) return ParseBase(text);
    const std::optional<Color> color = Parse(text.substr(0, split));
    const std::optional<int> percent = ParseWhole<int>(text.substr(split + 1), 10);
    if (!color || !percent) return std::nullopt;
    return Modified(*color, text[split], static_cast<float>(*percent) / 100);
}

std::optional<Color> Palette::ParseBase(std::string_view text) const {
    // Names come first, so a palette colour called `facade` wins over the same six hexadecimal
    // digits.
    if (const auto found = named.find(text); found != named.end()) return found->second;
    if (text.starts_with('#')) text.remove_prefix(1);
    const std::optional<uint32_t> digits = ParseWhole<uint32_t>(text, 16);
    if (!digits || (text.size() != 6 && text.size() != 8)) return std::nullopt;
    // Six digits gain an opaque alpha: 2A0C30 becomes 2A0C30FF.
    const uint32_t rgba = text.size() == 6 ? *digits << 8 | 0xFF : *digits;
    const auto byte = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xFF); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

}  // namespace engine
