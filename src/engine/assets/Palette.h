#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Node.h"

namespace engine {

/// The named colours of all `.palette.yaml` files. A colour is a name or hexadecimal RRGGBB or RRGGBBAA,
/// followed by any of `+20` (per cent lighter), `-20` (darker) and `/50` (per cent opaque).
class Palette {
public:
    void Add(const Node& colors);

    std::optional<Color> Parse(std::string_view text) const;

private:
    std::optional<Color> ParseBase(std::string_view text) const;

    std::map<std::string, Color, std::less<>> named;
};

}  // namespace engine
