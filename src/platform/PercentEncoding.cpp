/*
 * Escapes and restores text byte by byte, so a letter of several UTF-8 bytes becomes several
 * escapes.
 */
#include "platform/PercentEncoding.h"

#include <fmt/format.h>

#include <charconv>

namespace platform {

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
    std::string encoded;
    for (const char letter : text) {
        if (plain.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers: the byte
            // 0xE9 gives %E9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    constexpr std::size_t escapeLength = 3;
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // The number must end exactly after the second digit. In "%4G" it ends after the 4, so the
        // "%" is copied alone.
        const bool isEscape =
            text.size() >= escapeLength && text.front() == '%' &&
            std::from_chars(&text[1], text.data() + escapeLength, byte, 16).ptr == text.data() + escapeLength;
        decoded += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? escapeLength : 1);
    }
    return decoded;
}

}  // namespace platform
