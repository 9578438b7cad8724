#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr uint64_t emptyHash = 0xCBF29CE484222325;

/// FNV-1a, the same on every machine. Pass one hash as `hash` to extend it.
constexpr uint64_t HashText(std::string_view text, uint64_t hash = emptyHash) {
    constexpr uint64_t prime = 0x100000001B3;
    for (const char character : text) hash = (hash ^ static_cast<unsigned char>(character)) * prime;
    // Closing each text keeps "ab", "c" apart from "a", "bc".
    return (hash ^ 0xFF) * prime;
}

}  // namespace engine
