#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// The standard alphabet, padded, without line breaks.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);
/// None for a text that is not in that form.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace framework
