#pragma once

#include <cstdint>
#include <optional>
#include <span>

struct FT_FaceRec_;

namespace engine {

/// The typefaces. `Rounded` is the game's own look; the others stand in for the scripts it lacks.
enum class Face : std::uint8_t {
    Rounded,
    Plain,
    Arabic,
    Thai,
    Japanese,
    Korean,
    SimplifiedChinese,
    TraditionalChinese
};

/// Chooses a typeface for each character, and opens a font file when it is first needed.
class Fonts {
public:
    /// The size at which text is shaped; the results are scaled to any other.
    static constexpr int shapingSize = 64;

    /// Han characters are drawn differently from country to country: one of the last four faces.
    /// Labels follow a change by themselves.
    static void SetHanFace(Face face) { hanFace = face; }
    static Face HanFace() { return hanFace; }

    /// The first of the preferred faces that has the character, else the first of all, or none.
    static std::optional<Face> FaceFor(char32_t character, std::span<const Face> preferred = {});
    static bool Has(Face face, char32_t character);
    /// Throws when the font is not installed.
    static FT_FaceRec_* Open(Face face);

private:
    static inline Face hanFace = Face::SimplifiedChinese;
};

}  // namespace engine
