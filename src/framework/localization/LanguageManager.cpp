/*
 * Picks the language id at start, saves it and has the text container load it. On a first start
 * OnWake maps the device's locale to an id through GetLanguageFromDevice; SwitchToLanguage stores
 * the result, so later starts use the saved id instead. The locale's language code is looked up in
 * a table, with separate paths for traditional Chinese, for the Serbian and Croatian group and for
 * codes that the table lacks.
 */
#include "framework/localization/LanguageManager.h"

#include <algorithm>
#include <map>

#include "engine/assets/ComponentRegistration.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/localization/ScriptableTextContainer.h"
#include "platform/Device.h"

namespace framework {
namespace {

const ComponentRegistration<LanguageManager> registration;

constexpr std::string_view languageKey = "CurrentLanguage";
constexpr std::string_view english = "English";

// The views point at string literals, so they stay valid after the call. An empty one means that
// the table lacks the code.
std::string_view SystemLanguage(std::string_view code) {
    static const std::map<std::string_view, std::string_view> languages{
        {"ar", "Arabic"},     {"cs", "Czech"},     {"da", "Danish"},    {"de", "German"},
        {"es", "Spanish"},    {"fr", "French"},    {"hu", "Hungarian"}, {"id", "Indonesian"},
        {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},    {"nb", "Norwegian"},
        {"nl", "Dutch"},      {"nn", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},   {"sk", "Slovak"},
        {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},   {"vi", "Vietnamese"},
        {"zh", "Chinese"},
    };
    const auto language = languages.find(code);
    return language == languages.end() ? std::string_view() : language->second;
}

bool WritesTraditionalChinese(std::string_view locale) {
    const auto names = [locale](std::string_view part) {
        return locale.find(part) != std::string_view::npos;
    };
    // A script named in the locale outranks the region: "zh-Hans-HK" is not traditional, while
    // "zh_HK" is.
    return names("Hant") || (!names("Hans") && (names("TW") || names("HK") || names("MO")));
}

/// The first two letters of the device's language code.
std::string DeviceLocaleCode() {
    const std::string code = platform::Device::Current().LanguageCode().substr(0, 2);
    Log::Info("Default localization ---> {}", code.empty() ? "locale null" : "Android lang: " + code);
    return code;
}

std::string GetDeviceLanguage() {
    return DeviceLocaleCode() == "ms" ? "Malay" : std::string(english);
}

// Asks the device for its code again instead of using the caller's locale: "hr" gives Croatian,
// and any other code, such as "bs", gives Serbian.
std::string ReturnSerboORCroationLanguage() {
    Log::Info("get device lang externally AS, xCode");
    const std::string language = DeviceLocaleCode() == "hr" ? "Croatian" : "Serbian";
    Log::Info("Default localization ---> Android lang: {}", language);
    return language;
}

}  // namespace

void LanguageManager::Describe(Schema<LanguageManager>& schema) {
    schema.Field("useSystemLanguageOnFirstEntry", &LanguageManager::useSystemLanguageOnFirstEntry);
    schema.Operation("SwitchToLanguage", &LanguageManager::SwitchToLanguage);
    schema.Operation("NextLang", [](LanguageManager&) { ScriptableTextContainer::Instance().NextLang(); });
    schema.Operation("PrevLang", [](LanguageManager&) { ScriptableTextContainer::Instance().PrevLang(); });
}

std::string LanguageManager::GetLanguageFromDevice(std::string_view locale) {
    // Cuts "de_DE" or "de-DE" to "de"; without a separator, find_first_of gives npos and substr
    // keeps the whole string.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "zh" && WritesTraditionalChinese(locale)) return "Taiwan";
    if (code == "sr" || code == "hr" || code == "bs" || code == "sh") return ReturnSerboORCroationLanguage();
    const std::string_view language = SystemLanguage(code);
    // A code that the table lacks, "en" among them, is settled by the device's own code: "ms"
    // gives Malay and anything else English.
    return language.empty() ? GetDeviceLanguage() : std::string(language);
}

std::string LanguageManager::SavedLanguage() {
    return PlayerPrefs::GetString(languageKey, english);
}

std::string LanguageManager::GetAllTextForLanguage() {
    std::string all;
    for (const ScriptableText& text : ScriptableTextContainer::Instance().Texts()) all += text.textData + ' ';
    return all;
}

void LanguageManager::SwitchToLanguage(std::string_view languageId) {
    // Saved before the load, so that whatever the load sets off already gets the new language from
    // SavedLanguage.
    PlayerPrefs::SetString(languageKey, languageId);
    ScriptableTextContainer::Instance().LoadTextFromXMLString(languageId);
}

void LanguageManager::OnWake() {
    if (instance) {
        Owner().Destroy();
        return;
    }
    // Must be set before the switch: SetupFontRich does nothing while instance is empty, so a
    // label refreshed during the load would keep its old font.
    instance = this;
    if (PlayerPrefs::HasKey(languageKey)) {
        SwitchToLanguage(SavedLanguage());
    } else {
        SwitchToLanguage(GetLanguageFromDevice(
            useSystemLanguageOnFirstEntry ? platform::Device::Current().Locale() : "en"));
    }
}

}  // namespace framework
