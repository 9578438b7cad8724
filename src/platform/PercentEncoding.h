#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Writes each byte that may not stand in a part of a link as "%" and two hexadecimal digits.
std::string PercentEncode(std::string_view text);
/// The reverse. A "%" that no two such digits follow stays.
std::string PercentDecode(std::string_view text);

}  // namespace platform
