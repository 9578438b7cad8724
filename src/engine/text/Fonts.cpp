/*
 * Maps each typeface to a font file, opens it through one FreeType library on first use and keeps
 * it open. FaceFor asks Has about one face after another, and Has goes through Open, so choosing a
 * face can itself open files and throw.
 */
#include "engine/text/Fonts.h"

#include <fmt/format.h>
#include <freetype/freetype.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

struct FontFile {
    const char* path;
    int indexInCollection;
};

constexpr const char* fontFolder = "/usr/share/fonts/";

/// In the order of `Face`.
constexpr std::array<FontFile, 8> fontFiles{{
    {"truetype/quicksand/Quicksand-Bold.ttf", 0},
    {"truetype/noto/NotoSans-Bold.ttf", 0},
    {"truetype/noto/NotoSansArabic-Bold.ttf", 0},
    {"truetype/noto/NotoSansThai-Bold.ttf", 0},
    {"opentype/noto/NotoSansCJK-Bold.ttc", 0},
    {"opentype/noto/NotoSansCJK-Bold.ttc", 1},
    {"opentype/noto/NotoSansCJK-Bold.ttc", 2},
    {"opentype/noto/NotoSansCJK-Bold.ttc", 3},
}};

/// FreeType, which owns the faces opened through it.
class Library {
public:
    Library() {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0) throw std::runtime_error("FreeType could not be started.");
        library.reset(started);
    }

    FT_Face Open(Face which) {
        const auto index = static_cast<size_t>(which);
        FT_Face& face = faces.at(index);
        if (face) return face;

        const std::string path = std::string(fontFolder) + fontFiles.at(index).path;
        // FreeType writes the face straight into its slot in `faces`, which is how the next call
        // finds it.
        if (FT_New_Face(library.get(), path.c_str(), fontFiles.at(index).indexInCollection, &face) != 0) {
            throw std::runtime_error(fmt::format("The font {} could not be opened.", path));
        }
        return face;
    }

private:
    // Closing the library also frees its faces, so callers of Open must not free what they get.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    std::array<FT_Face, fontFiles.size()> faces{};
};

}  // namespace

FT_Face Fonts::Open(Face face) {
    static Library library;
    return library.Open(face);
}

bool Fonts::Has(Face face, char32_t character) {
    // FreeType reserves glyph index 0 for characters that the font lacks.
    return FT_Get_Char_Index(Open(face), character) != 0;
}

std::optional<Face> Fonts::FaceFor(char32_t character, std::span<const Face> preferred) {
    for (const Face face : preferred) {
        if (Has(face, character)) return face;
    }
    // The Han face comes last, so characters it shares with the others are taken from those. The
    // search stops at the first match, leaving later files unopened.
    for (const Face face : {Face::Rounded, Face::Plain, Face::Arabic, Face::Thai, hanFace}) {
        if (Has(face, character)) return face;
    }
    return std::nullopt;
}

}  // namespace engine
