#pragma once

#include <string>
#include <string_view>

#include "framework/core/Namespaces.h"

namespace engine {
class Text;
}

// What LocalizeMe and OnlyLocalizeFont share: giving a label the font of the current language.

namespace framework {

/// What the names of the two default fonts hold. The outline one's holds both.
inline constexpr std::string_view defaultFontName = "SourceSerifPro-Bold SDF";
inline constexpr std::string_view outlineFontName = "SourceSerifPro-Bold SDF outline";

/// The name of the label's font; "" for a label without one.
std::string NameOfFont(const Text& label);

/// A language of its own script gives the label its font. Any other gives the outline default to a label
/// whose content font's name held `outlineFontName`, the plain default to one whose name held
/// `defaultFontName`, and leaves any other font alone. While no language manager lives, nothing
/// changes. The text stays as it is: the label joins Arabic letters itself, from the unjoined text.
void SetupFontRich(Text& label, std::string_view nameOfOriginalFont);

/// On a canvas rather than in the world.
bool IsOnCanvas(const Text& label);

}  // namespace framework
