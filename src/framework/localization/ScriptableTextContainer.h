#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/text/Font.h"
#include "framework/localization/ScriptableText.h"

namespace framework {

/// A language that the game speaks. Its id is also the name of its file.
struct LanguagesSO {
    std::string languageID;
};

/// The fonts that labels are given in each language (localization/Fonts.data.yaml).
struct LanguageFonts {
    static void Describe(Schema<LanguageFonts>& schema);

    /// Handed out by GetCurrentFont, whatever the label's own font was.
    Asset<Font> standardFont;
    Asset<Font> fontAsset_arabic;
    Asset<Font> fontAsset_thai;
    Asset<Font> fontAsset_chinese;
    Asset<Font> fontAsset_korean;
    Asset<Font> fontAsset_japanese;
    Asset<Font> fontAsset_taiwan;
    /// For the languages that have none of their own: one for outlined labels, one for the rest.
    Asset<Font> fontAsset_defaultOutline;
    Asset<Font> fontAsset_default;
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

    /// Read when first asked for, so that content without labels needs no fonts.
    const LanguageFonts& FontAssets() const;
    /// The font of the current language's own script, compared ignoring case; null for a language that is
    /// written in the defaults.
    const Asset<Font>* LanguageFont() const;
    /// The language's own font, or else one of the two defaults.
    const Asset<Font>& GetFontAsset(bool outline) const;
    const Asset<Font>& GetCurrentFont(std::string_view originalName) const;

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
    /// How a label without a font draws the characters that China, Japan and Korea share: as the language's
    /// font does.
    Face HanFace() const;

    std::vector<ScriptableText> scriptableTexts;
    std::vector<LanguagesSO> languagesSos;
    std::string currentLanguage;
    int currentLangIndex = 0;
    mutable std::optional<LanguageFonts> fonts;
};

/// The text of that name in the current language, ready to be shown. An unknown name is logged and returned.
std::string Localized(std::string_view name);

}  // namespace framework
