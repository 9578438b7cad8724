#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Fonts.h"
#include "framework/localization/ScriptableText.h"

namespace framework {

/// A language that the game speaks. Its id is also the name of its file.
struct LanguagesSO {
    std::string languageID;
};

/// All translatable texts, in the order of the language files' lines, and the languages to load into them.
class ScriptableTextContainer {
public:
    static constexpr std::string_view pathToLocalizationFile = "Localization/";

    /// The one that lives as long as the content does. Its texts start in English.
    static ScriptableTextContainer& Instance();
    static std::vector<LanguagesSO> LoadLanguages();

    ScriptableTextContainer();

    /// Null when there is no text of that name.
    ScriptableText* Find(std::string_view name);
    /// The first text that reads so at present, or null. It creates nothing.
    ScriptableText* CreateNewScriptableText(std::string_view currentText);

    /// Does nothing for an unknown id or for the current language. A file that is missing or damaged is
    /// logged, and leaves the language as it was.
    void LoadTextFromXMLString(std::string_view languageId);
    void LoadTextFromXML(const LanguagesSO& language);
    void NextLang();
    void PrevLang();

    /// Labels choose a typeface for each character by themselves. What a language decides is how the
    /// characters that China, Japan and Korea share are drawn.
    Face GetFontAsset() const;

    /// These two write the current texts to the log.
    void CreateXMLFromTexts() const;
    void CreateCSVFromTexts() const;

    const std::vector<ScriptableText>& Texts() const { return scriptableTexts; }
    /// Empty until a language has been loaded.
    const std::string& CurrentLanguage() const { return currentLanguage; }

    /// Raised after a language has been loaded, for labels that code puts together.
    Channel<> languageLoadedEvent;

private:
    void StepLanguage(int step);

    std::vector<ScriptableText> scriptableTexts;
    std::vector<LanguagesSO> languagesSos;
    std::string currentLanguage;
    int currentLangIndex = 0;
};

/// The text of that name in the current language, ready to be shown. An unknown name is logged and returned.
std::string Localized(std::string_view name);

}  // namespace framework
