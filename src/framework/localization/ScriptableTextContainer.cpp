/*
 * Loads a language into the list of texts and chooses the fonts that go with it. The list is built
 * from the English texts, and a text's place in it is also the line it takes from a language file,
 * so the two orders must agree. A load reads the file first, then sets the current language and
 * the Han face, then fills and refreshes the texts one by one, and raises languageLoadedEvent
 * last. The font getters go by the current language, which is why it is set before any label
 * refreshes.
 */
#include "framework/localization/ScriptableTextContainer.h"

#include <algorithm>
#include <array>

#include "engine/assets/Data.h"
#include "engine/text/Unicode.h"
#include "framework/localization/LanguageFile.h"

namespace framework {
namespace {

// A missing file arrives as a ContentError and a damaged one as an empty result; both leave here
// as nullopt, so the caller needs only one test.
std::optional<std::vector<std::string>> LoadLines(const std::string& languageId) {
    const std::string path = std::string(ScriptableTextContainer::pathToLocalizationFile) + languageId;
    try {
        auto lines = ReadLanguageFile(Content::Current().Baked(languageFileKind, path));
        if (!lines) Log::Error("The language file {} is damaged", path);
        return lines;
    } catch (const ContentError& error) {
        Log::Error("The language file {} is missing: {}", path, error.what());
        return std::nullopt;
    }
}

}  // namespace

void LanguageFonts::Describe(Schema<LanguageFonts>& schema) {
    schema.Required("standardFont", &LanguageFonts::standardFont);
    schema.Required("fontAsset_arabic", &LanguageFonts::fontAsset_arabic);
    schema.Required("fontAsset_thai", &LanguageFonts::fontAsset_thai);
    schema.Required("fontAsset_chinese", &LanguageFonts::fontAsset_chinese);
    schema.Required("fontAsset_korean", &LanguageFonts::fontAsset_korean);
    schema.Required("fontAsset_japanese", &LanguageFonts::fontAsset_japanese);
    schema.Required("fontAsset_taiwan", &LanguageFonts::fontAsset_taiwan);
    schema.Required("fontAsset_defaultOutline", &LanguageFonts::fontAsset_defaultOutline);
    schema.Required("fontAsset_default", &LanguageFonts::fontAsset_default);
}

// The shared pointer is dropped on return and the content's cache keeps the container, so the
// reference must not be held for longer than that content.
ScriptableTextContainer& ScriptableTextContainer::Instance() {
    const auto make = [] { return std::make_shared<ScriptableTextContainer>(); };
    return *std::static_pointer_cast<ScriptableTextContainer>(
        Content::Current().Cached("ScriptableTextContainer", make));
}

// The order of this list is the order in which NextLang and PrevLang step.
std::vector<LanguagesSO> ScriptableTextContainer::LoadLanguages() {
    std::vector<LanguagesSO> languages;
    for (std::string& id : LoadData<std::vector<std::string>>("localization/Languages"))
        languages.push_back({std::move(id)});
    return languages;
}

// The list grows only here. Find and CreateNewScriptableText hand out pointers into it, and adding
// a text later could leave those dangling.
ScriptableTextContainer::ScriptableTextContainer() : languagesSos(LoadLanguages()) {
    for (const auto& [name, english] : EnglishTexts()) scriptableTexts.emplace_back(name, english);
}

ScriptableText* ScriptableTextContainer::Find(std::string_view name) {
    const auto text = std::ranges::find(scriptableTexts, name, &ScriptableText::name);
    return text == scriptableTexts.end() ? nullptr : &*text;
}

ScriptableText* ScriptableTextContainer::CreateNewScriptableText(std::string_view currentText) {
    // Compares with the stored form, so a text with an ampersand is found only if it is given as
    // "&amp;". Where several texts read alike, the first one wins.
    const auto text = std::ranges::find(scriptableTexts, currentText, &ScriptableText::textData);
    return currentText.empty() || text == scriptableTexts.end() ? nullptr : &*text;
}

void ScriptableTextContainer::LoadTextFromXMLString(std::string_view languageId) {
    Log::Info("LoadTextFromXMLString: {}", languageId);
    const auto language = std::ranges::find(languagesSos, languageId, &LanguagesSO::languageID);
    if (language != languagesSos.end()) LoadTextFromXML(*language);
}

void ScriptableTextContainer::LoadTextFromXML(const LanguagesSO& language) {
    const auto listed = std::ranges::find(languagesSos, language.languageID, &LanguagesSO::languageID);
    // The index moves before the file is read and stays moved if that fails, so the next step goes
    // on past a language that cannot be loaded. A language that is not in the list leaves it
    // alone.
    if (listed != languagesSos.end()) currentLangIndex = static_cast<int>(listed - languagesSos.begin());
    Log::Info("LoadTextFromXML: {}", language.languageID);
    if (language.languageID == currentLanguage) {
        Log::Info("language already set");
        return;
    }
    const std::optional<std::vector<std::string>> lines = LoadLines(language.languageID);
    if (!lines) return;

    currentLanguage = language.languageID;
    // Has to follow the line above, because HanFace finds its font through currentLanguage.
    Fonts::SetHanFace(HanFace());
    for (std::size_t index = 0; index < scriptableTexts.size(); ++index) {
        ScriptableText& text = scriptableTexts[index];
        // A text beyond the end of the file keeps what it had: with 3 lines and 5 texts, those at
        // 3 and 4 stay as they were. Surplus lines are ignored.
        text.SetData(static_cast<int>(index), index < lines->size() ? (*lines)[index] : text.textData);
        text.Refresh();
    }
    // By now every text is in the new language, whereas a label refreshed inside the loop could
    // still find later texts in the old one.
    languageLoadedEvent.Raise();
}

void ScriptableTextContainer::NextLang() {
    StepLanguage(1);
}

void ScriptableTextContainer::PrevLang() {
    StepLanguage(-1);
}

void ScriptableTextContainer::StepLanguage(int step) {
    const int count = static_cast<int>(languagesSos.size());
    // Adding count keeps the left side from going negative: with 5 languages, a step back from 0
    // gives (0 - 1 + 5) % 5 = 4. The list must not be empty, since count is the divisor.
    LoadTextFromXML(languagesSos.at((currentLangIndex + step + count) % count));
}

const LanguageFonts& ScriptableTextContainer::FontAssets() const {
    // Filled once and not replaced afterwards, so the fonts that the getters return by reference
    // or pointer stay in place as long as the container does.
    if (!fonts) fonts = LoadData<LanguageFonts>("localization/Fonts");
    return *fonts;
}

const Asset<Font>* ScriptableTextContainer::LanguageFont() const {
    const LanguageFonts& all = FontAssets();
    const std::string language = ToLowerCase(currentLanguage);
    if (language == "arabic") return &all.fontAsset_arabic;
    if (language == "thai") return &all.fontAsset_thai;
    if (language == "chinese") return &all.fontAsset_chinese;
    if (language == "korean") return &all.fontAsset_korean;
    if (language == "japanese") return &all.fontAsset_japanese;
    if (language == "taiwan") return &all.fontAsset_taiwan;
    return nullptr;
}

const Asset<Font>& ScriptableTextContainer::GetFontAsset(bool outline) const {
    if (const Asset<Font>* own = LanguageFont()) return *own;
    return outline ? FontAssets().fontAsset_defaultOutline : FontAssets().fontAsset_default;
}

const Asset<Font>& ScriptableTextContainer::GetCurrentFont(std::string_view /*originalName*/) const {
    return FontAssets().standardFont;
}

Face ScriptableTextContainer::HanFace() const {
    // The order of the font's own faces decides, not the order of this array: a font that lists
    // Korean before Japanese gives Korean. Simplified Chinese is the answer when it lists none of
    // the four.
    constexpr std::array hanFaces{Face::Japanese, Face::Korean, Face::SimplifiedChinese,
                                  Face::TraditionalChinese};
    for (const Face face : GetFontAsset(false)->faces) {
        if (std::ranges::find(hanFaces, face) != hanFaces.end()) return face;
    }
    return Face::SimplifiedChinese;
}

void ScriptableTextContainer::CreateXMLFromTexts() const {
    std::vector<std::string> lines;
    lines.reserve(scriptableTexts.size());
    for (const ScriptableText& text : scriptableTexts) lines.push_back(text.textData);
    Log::Info("{}", WriteLanguageFile(lines));
}

void ScriptableTextContainer::CreateCSVFromTexts() const {
    std::string column;
    // Line breaks inside a text become spaces, so each text fills exactly one row and the rows
    // keep the order of the list.
    for (const ScriptableText& text : scriptableTexts) column += ReplaceAll(text.textData, "\n", " ") + '\n';
    Log::Info("{}\n", column);
}

std::string Localized(std::string_view name) {
    const ScriptableText* text = ScriptableTextContainer::Instance().Find(name);
    if (!text) Log::Error("There is no text {}", name);
    return text ? ReplaceAll(text->textData, "&amp;", "&") : std::string(name);
}

}  // namespace framework
