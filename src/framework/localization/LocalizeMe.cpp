/*
 * Keeps a label showing one named text of the current language. OnEnable registers with the text
 * and calls RefreshMe, which replaces codes, changes the case, sets the label and then its font.
 * OnDisable unregisters, and the refresh on the next enable catches up with changes made in
 * between. Bind and Localize go through SetTextContainer, which runs the same two steps around the
 * change of text.
 */
#include "framework/localization/LocalizeMe.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageFile.h"
#include "framework/localization/LanguageFont.h"
#include "framework/localization/ScriptableTextContainer.h"

namespace framework {
namespace {

const ComponentRegistration<LocalizeMe> registration;

// Works on code points, so that a letter of several bytes changes as a whole. Other letters become
// lower case, and only a space starts a new word: "PLAY new-game" gives "Play new-game" or, with
// everyWord, "Play New-game".
std::string Capitalized(std::string_view text, bool everyWord) {
    std::u32string characters = DecodeUtf8(text);
    bool startsWord = true;
    for (char32_t& character : characters) {
        character = startsWord ? ToUpperCase(character) : ToLowerCase(character);
        startsWord = everyWord && character == U' ';
    }
    return EncodeUtf8(characters);
}

}  // namespace

void LocalizeMe::ReplaceText::Describe(Schema<ReplaceText>& schema) {
    schema.Required("code", &ReplaceText::code);
    schema.Field("replaceText", &ReplaceText::replaceText);
}

void LocalizeMe::Describe(Schema<LocalizeMe>& schema) {
    schema.Property("textContainer", nullptr, &LocalizeMe::ReadTextContainer);
    schema.Field("replaceTexts", &LocalizeMe::replaceTexts);
    schema.Field("changeCaseType", &LocalizeMe::changeCaseType);
}

std::string LocalizeMe::CapitalFirstWord(std::string_view text) {
    return Capitalized(text, false);
}

std::string LocalizeMe::CapitalEveryWord(std::string_view text) {
    return Capitalized(text, true);
}

void LocalizeMe::ReadTextContainer(const Node& name) {
    textContainer = ScriptableTextContainer::Instance().Find(name.AsString());
    if (!textContainer) name.Fail(fmt::format("no .texts.yaml has a text \"{}\"", name.AsString()));
}

void LocalizeMe::OnEnable() {
    if (!textContainer) {
        Log::Info("localize me");
        return;
    }
    // Taken once, before the first refresh, because RefreshMe may change the label's font and its
    // name would then no longer be the original.
    if (!didSetNameOfFont) {
        const Handle<Text> label = Owner().Get<Text>();
        nameOfOriginalFont = label ? NameOfFont(*label) : "";
        didSetNameOfFont = true;
    }
    textContainer->RegisterNewListener(*this);
    RefreshMe();
}

void LocalizeMe::OnDisable() {
    if (textContainer) textContainer->DeleteListener(*this);
}

void LocalizeMe::Bind(std::string_view textName) {
    ScriptableText* text = ScriptableTextContainer::Instance().Find(textName);
    if (!text) Log::Error("There is no text {}", textName);
    SetTextContainer(text);
}

void LocalizeMe::SetTextContainer(ScriptableText* text) {
    // Unregisters from the old text while textContainer still refers to it. With a null text the
    // label keeps what it shows.
    OnDisable();
    textContainer = text;
    if (IsActiveAndEnabled()) OnEnable();
}

void LocalizeMe::SetReplaceText(int index, std::string newText) {
    // An index outside the list throws here, before anything is changed or refreshed.
    replaceTexts.at(index).replaceText = std::move(newText);
    RefreshMe();
}

void LocalizeMe::SetReplaceText(int index, int newValue) {
    SetReplaceText(index, std::to_string(newValue));
}

void LocalizeMe::RefreshMe() {
    if (!textContainer) return;
    const std::string text = ReplaceAll(textContainer->textData, "&amp;", "&");
    // The two differ only if an "&amp;" was left in the text; that is logged, and the label still
    // shows "&".
    if (text != textContainer->textData) Log::Error("{}", textContainer->textData);
    if (const Handle<Text> label = Owner().Get<Text>()) {
        // Codes are replaced before the case changes, so that they still match as written and the
        // inserted values change case as well.
        label->SetText(ChangeCase(ReplaceConstChars(text)));
        if (IsOnCanvas(*label))
            SetupFontRichUI();
        else
            SetupFontRich3D();
    }
    // Raised even when the object has no label, but not without a text.
    didFinishLocalizationEvent.Raise();
}

void LocalizeMe::SetupFontRichUI() {
    if (const Handle<Text> label = Owner().Get<Text>()) SetupFontRich(*label, nameOfOriginalFont);
}

void LocalizeMe::SetupFontRich3D() {
    if (const Handle<Text> label = Owner().Get<Text>()) SetupFontRich(*label, nameOfOriginalFont);
}

std::string LocalizeMe::ReplaceConstChars(std::string text) const {
    // Each entry works on the result of those before it: with A to B and then B to C, "A" becomes
    // "C".
    for (const ReplaceText& entry : replaceTexts)
        text = ReplaceAll(std::move(text), entry.code, entry.replaceText);
    return text;
}

std::string LocalizeMe::ChangeCase(std::string text) const {
    switch (changeCaseType) {
        case CaseChange::TO_UPPERCASE: return ToUpperCase(text);
        case CaseChange::TO_LOWERCASE: return ToLowerCase(text);
        case CaseChange::CAPITAL_FIRST_WORD: return CapitalFirstWord(text);
        case CaseChange::CAPITAL_EVERY_WORD: return CapitalEveryWord(text);
        case CaseChange::NO_CHANGE: break;
    }
    return text;
}

std::string LocalizeMe::GetCurrentText() const {
    const Handle<Text> label = Owner().Get<Text>();
    return label ? label->GetText() : std::string();
}

// Lasts until the next RefreshMe, which sets the label from textContainer again.
void LocalizeMe::SetCurrentText(std::string_view text) {
    if (const Handle<Text> label = Owner().Get<Text>()) label->SetText(text);
}

// Stores the text as the label shows it, after replacements and case changes.
void LocalizeMe::UpdateSO() {
    if (textContainer) textContainer->textData = GetCurrentText();
}

// Ignores case because ChangeCase may have altered it, but a value put in for a code can still
// make the two differ. False without a text.
bool LocalizeMe::AreTextsTheSame() const {
    return textContainer && ToLowerCase(GetCurrentText()) == ToLowerCase(textContainer->textData);
}

void LocalizeMe::Localize() {
    SetTextContainer(ScriptableTextContainer::Instance().CreateNewScriptableText(GetCurrentText()));
    if (!textContainer) Log::Error("cannot create new SText");
}

}  // namespace framework
