#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// What the tags round a character ask for.
struct CharacterStyle {
    std::optional<Color> color;
    float scale = 1;
    bool bold = false;
    bool italic = false;
};

/// A text with its tags read: `<b>`, `<i>`, `<color=pink>`, `<size=70%>`, their closing forms, and `<br>`.
/// Anything else between angle brackets is ordinary text.
struct Markup {
    explicit Markup(std::string_view text);

    std::u32string characters;
    /// One for each character.
    std::vector<CharacterStyle> styles;
};

}  // namespace engine
