#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Chooses the language when it wakes: the saved one, or else the device's. A second manager that wakes
/// beside a live one destroys its own object, so give it an object to itself.
class LanguageManager : public Component {
public:
    static inline Handle<LanguageManager> instance;

    static void Describe(Schema<LanguageManager>& schema);

    /// The language id for a locale such as "de_DE"; English for one that the game does not speak.
    static std::string GetLanguageFromDevice(std::string_view locale);
    static std::string SavedLanguage();
    static bool IsMangaLanguage() { return SavedLanguage() == "Japanese"; }
    static bool IsKoreanLanguage() { return SavedLanguage() == "Korean"; }
    /// Each text followed by a space: all the characters that a font must have.
    static std::string GetAllTextForLanguage();

    void SwitchToLanguage(std::string_view languageId);

private:
    void OnWake() override;

    /// When false, a first start takes the device for an English one.
    bool useSystemLanguageOnFirstEntry = true;
};

}  // namespace framework
