/*
 * Converts between UTF-8 and UTF-32 and wraps utf8proc's case mapping and character categories.
 * Changing the case of a string decodes it, maps each character by itself and encodes it again, so
 * the number of characters stays the same while the number of bytes may not.
 */
#include "engine/text/Unicode.h"

#include <utf8proc.h>

#include <array>

namespace engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = map(character);
    return EncodeUtf8(characters);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             std::ssize(text), &character);
        // A byte that starts no valid sequence becomes one replacement character and is skipped
        // alone, so decoding picks up again at the next valid character.
        characters += length > 0 ? static_cast<char32_t>(character) : replacementCharacter;
        text.remove_prefix(length > 0 ? static_cast<size_t>(length) : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        // utf8proc reports length 0 for a value beyond Unicode's range, which therefore adds
        // nothing.
        text.append(bytes.begin(), bytes.begin() + length);
    }
    return text;
}

char32_t ToUpperCase(char32_t character) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

char32_t ToLowerCase(char32_t character) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
}

std::string ToUpperCase(std::string_view text) {
    // The type of the `map` parameter selects the overload for single characters.
    return MapCharacters(text, ToUpperCase);
}

std::string ToLowerCase(std::string_view text) {
    return MapCharacters(text, ToLowerCase);
}

bool IsCombining(char32_t character) {
    // Besides marks this takes in format characters such as the zero-width joiner. ShapedText
    // relies on it to keep them in the face of their neighbour and to forbid cuts before them.
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC ||
           category == UTF8PROC_CATEGORY_CF;
}

}  // namespace engine
