#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a UTF-8 text. A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// Case changes that know every script, one character at a time and whatever the locale.
char32_t ToUpperCase(char32_t character);
char32_t ToLowerCase(char32_t character);
std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);

/// True for an accent or a joiner, which belongs to the character before it.
bool IsCombining(char32_t character);

}  // namespace engine
