#include "framework/localization/ScriptableTextContainer.h"

#include <algorithm>

#include "engine/assets/Data.h"
#include "framework/localization/LanguageFile.h"

namespace framework {
namespace {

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

ScriptableTextContainer& ScriptableTextContainer::Instance() {
    const auto make = [] { return std::make_shared<ScriptableTextContainer>(); };
    return *std::static_pointer_cast<ScriptableTextContainer>(
        Content::Current().Cached("ScriptableTextContainer", make));
}

std::vector<LanguagesSO> ScriptableTextContainer::LoadLanguages() {
    std::vector<LanguagesSO> languages;
    for (std::string& id : LoadData<std::vector<std::string>>("localization/Languages"))
        languages.push_back({std::move(id)});
    return languages;
}

ScriptableTextContainer::ScriptableTextContainer() : languagesSos(LoadLanguages()) {
    for (const auto& [name, english] : EnglishTexts()) scriptableTexts.emplace_back(name, english);
}

ScriptableText* ScriptableTextContainer::Find(std::string_view name) {
    const auto text = std::ranges::find(scriptableTexts, name, &ScriptableText::name);
    return text == scriptableTexts.end() ? nullptr : &*text;
}

ScriptableText* ScriptableTextContainer::CreateNewScriptableText(std::string_view currentText) {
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
    if (listed != languagesSos.end()) currentLangIndex = static_cast<int>(listed - languagesSos.begin());
    Log::Info("LoadTextFromXML: {}", language.languageID);
    if (language.languageID == currentLanguage) {
        Log::Info("language already set");
        return;
    }
    const std::optional<std::vector<std::string>> lines = LoadLines(language.languageID);
    if (!lines) return;

    currentLanguage = language.languageID;
    Fonts::SetHanFace(GetFontAsset());
    for (std::size_t index = 0; index < scriptableTexts.size(); ++index) {
        ScriptableText& text = scriptableTexts[index];
        text.SetData(static_cast<int>(index), index < lines->size() ? (*lines)[index] : text.textData);
        text.Refresh();
    }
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
    LoadTextFromXML(languagesSos.at((currentLangIndex + step + count) % count));
}

Face ScriptableTextContainer::GetFontAsset() const {
    if (currentLanguage == "Japanese") return Face::Japanese;
    if (currentLanguage == "Korean") return Face::Korean;
    if (currentLanguage == "Taiwan") return Face::TraditionalChinese;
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
    for (const ScriptableText& text : scriptableTexts) column += ReplaceAll(text.textData, "\n", " ") + '\n';
    Log::Info("{}\n", column);
}

std::string Localized(std::string_view name) {
    const ScriptableText* text = ScriptableTextContainer::Instance().Find(name);
    if (!text) Log::Error("There is no text {}", name);
    return text ? ReplaceAll(text->textData, "&amp;", "&") : std::string(name);
}

}  // namespace framework
