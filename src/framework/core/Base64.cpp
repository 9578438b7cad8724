/*
 * Converts bytes to Base64 text and back by shifting them through a bit buffer, eight bits on one
 * side and six on the other. Empty input gives empty output both ways.
 */
#include "framework/core/Base64.h"

namespace framework {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int bitsPerDigit = 6;
constexpr int bitsPerByte = 8;
constexpr std::size_t digitsPerGroup = 4;
constexpr std::uint32_t digitMask = 0x3F;

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = pending << bitsPerByte | byte;
        pendingBits += bitsPerByte;
        while (pendingBits >= bitsPerDigit) {
            pendingBits -= bitsPerDigit;
            // Used bits stay in `pending` above the unread ones, and the mask cuts them off.
            text += alphabet[pending >> pendingBits & digitMask];
        }
    }
    // The last bits are filled up with zeros on the right: the single byte 0x4D gives T, then its
    // remaining bits 01 become 010000, which is Q, and padding makes TQ==.
    if (pendingBits > 0) text += alphabet[pending << (bitsPerDigit - pendingBits) & digitMask];
    while (text.size() % digitsPerGroup != 0) text += '=';
    return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % digitsPerGroup != 0) return std::nullopt;
    // A third equals sign stays in the text and fails the alphabet lookup.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::vector<std::uint8_t> bytes;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    for (const char digit : text) {
        const std::size_t value = alphabet.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        pending = pending << bitsPerDigit | static_cast<std::uint32_t>(value);
        pendingBits += bitsPerDigit;
        if (pendingBits >= bitsPerByte) {
            pendingBits -= bitsPerByte;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    // Leftover fill bits are dropped: TQ== carries 12 bits, of which 8 make the byte.
    return bytes;
}

}  // namespace framework
