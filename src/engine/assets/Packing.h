#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Compresses bytes. Baked files are kept like this, which makes the models a quarter of their size.
std::string Pack(std::string_view bytes);
/// Throws a ContentError for bytes that Pack did not make.
std::string Unpack(std::string_view packed);

}  // namespace engine
