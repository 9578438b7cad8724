/*
 * Gives a label the font that the current language needs, chosen by the name of the font it had at
 * first. Callers take that name from NameOfFont beforehand, since SetupFontRich replaces the font
 * and the label then no longer tells.
 */
#include "framework/localization/LanguageFont.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageManager.h"
#include "framework/localization/ScriptableTextContainer.h"

namespace framework {

std::string NameOfFont(const Text& label) {
    return label.GetFont() ? label.GetFont()->name : std::string();
}

void SetupFontRich(Text& label, std::string_view nameOfOriginalFont) {
    if (!LanguageManager::instance) return;
    const ScriptableTextContainer& container = ScriptableTextContainer::Instance();
    if (const Asset<Font>* own = container.LanguageFont()) {
        label.SetFont(*own);
    } else if (nameOfOriginalFont.find(outlineFontName) != std::string_view::npos) {
        // The outline name begins with the default name, so this test must come before the plain
        // one, or outlined labels would get the plain font.
        label.SetFont(container.GetFontAsset(true));
    } else if (nameOfOriginalFont.find(defaultFontName) != std::string_view::npos) {
        label.SetFont(container.GetFontAsset(false));
    }
}

bool IsOnCanvas(const Text& label) {
    return static_cast<bool>(label.Owner().GetInParents<Canvas>());
}

}  // namespace framework
