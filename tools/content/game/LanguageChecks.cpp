// Checks that every language has every text, and that the texts can be read where they are shown.

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "engine/assets/Data.h"
#include "engine/assets/Pipeline.h"
#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageFile.h"
#include "framework/localization/LanguageFont.h"
#include "framework/localization/LocalizeMe.h"
#include "framework/localization/ScriptableTextContainer.h"

namespace framework {
namespace {

constexpr std::string_view sourceLanguage = "English";
/// A label may shrink further to hold its text, but a child could hardly read it.
constexpr float legibleScale = 0.6f;

/// The placeholders and tags of a text, whose order a translation may change.
std::multiset<std::string_view> Codes(std::string_view text) {
    std::multiset<std::string_view> codes;
    for (std::size_t at = text.find_first_of("{<"); at != text.npos; at = text.find_first_of("{<", at + 1)) {
        const std::size_t end = std::min(text.find_first_of("}>", at), text.size());
        codes.insert(text.substr(at, end - at + 1));
    }
    return codes;
}

void CheckTranslation(const std::string& language, const TextsByName& english) {
    const Node translations = Content::Current().Written(translationKind, "localization/" + language);
    for (const auto& [name, source] : english) {
        const std::string text = translations.Has(name) ? translations[name].AsString("") : "";
        if (text.empty()) {
            Log::Error("{}: {} is not translated", language, name);
        } else if (Codes(text) != Codes(source)) {
            Log::Error("{}: {} must have the placeholders and tags of the English text: [{}]", language, name,
                       fmt::join(Codes(source), " "));
        }
    }
}

// A translation without an English text has already failed the bake.
void CheckTranslations(const std::string& /*address*/) {
    const TextsByName english = EnglishTexts();
    for (const LanguagesSO& language : ScriptableTextContainer::LoadLanguages()) {
        if (language.languageID != sourceLanguage) CheckTranslation(language.languageID, english);
    }
}

/// A label to which code gives one of many texts.
struct ChangingLabel {
    static void Describe(Schema<ChangingLabel>& schema) {
        schema.Required("screen", &ChangingLabel::screen);
        schema.Required("label", &ChangingLabel::label);
        schema.Required("texts", &ChangingLabel::texts);
    }

    std::string screen;
    std::string label;
    /// How the addresses of its texts begin.
    std::string texts;
};

/// Builds every screen once, without waking it, and tries each language on its labels.
class Proofreader {
public:
    Proofreader() {
        holder.SetActive(false);
        for (const std::string& address : content.Addresses(Template::kind)) {
            if (!content.Written(Template::kind, address)["fragment"].AsBool(false))
                AddScreen(*Asset<Template>(address), address);
        }
        for (const std::string& address : content.Addresses("scene"))
            AddScreen(Template::LoadScene(address), address);
        for (const auto& changing : LoadData<std::vector<ChangingLabel>>("localization/ChangingLabels"))
            AddChangingLabel(changing);
        for (const Label& label : labels) label.text->shrinkTo = std::max(label.text->shrinkTo, legibleScale);
    }

    void Read(std::string_view language) const {
        ScriptableTextContainer& container = ScriptableTextContainer::Instance();
        container.LoadTextFromXMLString(language);

        for (const ScriptableText& text : container.Texts()) {
            anyLabel->SetText(text.textData);
            if (const std::string missing = anyLabel->MissingCharacters(); !missing.empty())
                Log::Error("{}: no font has \"{}\", which {} uses", language, missing, text.name);
        }
        for (const auto& [screen, text, textName] : labels) {
            if (textName.empty())
                text->Owner().Get<LocalizeMe>()->RefreshMe();
            else
                text->SetText(Localized(textName));
            if (!text->Fits()) {
                Log::Error("{}: \"{}\" does not fit the label {} of {}", language, text->GetText(),
                           text->Owner().name, screen);
            }
        }
    }

private:
    struct Label {
        std::string screen;
        Handle<Text> text;
        /// Empty where a LocalizeMe beside the Text knows it.
        std::string textName;
    };

    void AddScreen(const Template& screen, const std::string& address) {
        Object& root = screen.Instantiate(holder);
        screens.emplace(address, &root);
        for (const Handle<LocalizeMe>& bound : root.GetAllInChildren<LocalizeMe>()) {
            if (const Handle<Text> text = bound->Owner().Get<Text>()) {
                labels.push_back({address, text, ""});
                CheckFont(*text, address);
            }
        }
    }

    void AddChangingLabel(const ChangingLabel& changing) {
        const Handle<Object> root = screens[changing.screen];
        const Handle<Object> label = root ? root->FindDescendant(changing.label) : nullptr;
        const Handle<Text> text = label ? label->Get<Text>() : nullptr;
        if (!text) throw ContentError(fmt::format("{} has no label {}", changing.screen, changing.label));
        CheckFont(*text, changing.screen);

        const std::size_t countBefore = labels.size();
        for (const std::string& address : content.Addresses(textKind)) {
            if (address.starts_with(changing.texts))
                labels.push_back({changing.screen, text, address.substr(address.rfind('/') + 1)});
        }
        if (labels.size() == countBefore) Log::Error("No text's address begins with {}", changing.texts);
    }

    /// A language with a font of its own gives it to a label, and only a default font is given back after a
    /// switch to another language.
    static void CheckFont(const Text& label, const std::string& screen) {
        if (NameOfFont(label).find(defaultFontName) == std::string::npos) {
            Log::Error(
                "The label {} of {} is translated, so its font must be one of the two defaults, not \"{}\"",
                label.Owner().name, screen, NameOfFont(label));
        }
    }

    const Content& content = Content::Current();
    Object& holder = Object::Create("Check");
    Handle<Text> anyLabel{&holder.Add<Text>()};
    std::map<std::string, Handle<Object>> screens;
    std::vector<Label> labels;
};

void CheckLabels(const std::string& /*address*/) {
    const Proofreader proofreader;
    for (const LanguagesSO& language : ScriptableTextContainer::LoadLanguages())
        proofreader.Read(language.languageID);
    ScriptableTextContainer::Instance().LoadTextFromXMLString(sourceLanguage);
}

const Registered<ContentCheck> translationCheck({"", CheckTranslations});
const Registered<ContentCheck> labelCheck({"", CheckLabels});

}  // namespace
}  // namespace framework
