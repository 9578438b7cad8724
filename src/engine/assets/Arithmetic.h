#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The value of a number or a sum such as "0.5 * (2 - sin(30))", or nothing if the text is neither.
std::optional<double> Evaluate(std::string_view text);

}  // namespace engine
