/*
 * Covers the way from a device's locale to the text and font of a label. The language manager
 * picks and saves a language, the text container holds the lines of the current one, and labels
 * take their text and font from there. Most tests run on the real content, while those on the bare
 * game supply their own language list and texts. The last one reads item names from a spreadsheet
 * answered by a fake web.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/localization/ItemsLocalizationController.h"
#include "framework/localization/LanguageFile.h"
#include "framework/localization/LanguageManager.h"
#include "framework/localization/LocalizeMe.h"
#include "framework/localization/ScriptableTextContainer.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LocalizationTest = FrameworkTest;
using BareLocalizationTest = BareGameTest;

TEST_F(LocalizationTest, TheFirstStartTakesTheDevicesLanguageAndLaterOnesTheSavedOne) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"de_AT", "German"},    {"zh_CN", "Chinese"},  {"zh_TW", "Taiwan"},
        {"nb_NO", "Norwegian"}, {"hr_HR", "Croatian"}, {"bs_BA", "Serbian"},
        {"msa", "Malay"},       {"fi_FI", "English"},  {"", "English"}};
    for (const auto& [locale, language] : cases) {
        // Clears the saved language, so each case is a first start again.
        PlayerPrefs::DeleteAll();
        device.locale = locale;
        Build("LanguageManager:").DestroyNow();
        // The second start finds a different locale on the device but must keep the language saved
        // by the first.
        device.locale = "fr_FR";
        Build("LanguageManager:").DestroyNow();
        EXPECT_EQ(ScriptableTextContainer::Instance().CurrentLanguage(), language) << locale;
    }
}

TEST_F(LocalizationTest, LinesGoByPositionAndKeepTheirMarkup) {
    EXPECT_EQ(
        WriteLanguageFile({"Play", "Shop"}),
        "<root>\n<line size=\"1.0\" id=\"0\">Play</line>\n<line size=\"1.0\" id=\"1\">Shop</line>\n</root>");
    // The id of 7 has no effect: lines are numbered by where they stand. The comment takes up a
    // place as an empty line just as the empty element does, so three elements give four lines.
    // Entities and inner tags are kept as written.
    EXPECT_THAT(
        *ReadLanguageFile("<r>\n <a id='7'>Tea &amp; <b>cake</b></a> <!-- gap --> <a/> <a>x\ny</a></r>"),
        ElementsAre("Tea &amp; <b>cake</b>", "", "", "x\ny"));
    // A declaration in front gives an empty list, which differs from the missing result for text
    // that is not well formed.
    EXPECT_THAT(*ReadLanguageFile("<?xml version='1.0'?><r><a>Play</a></r>"), IsEmpty());
    EXPECT_FALSE(ReadLanguageFile("<r><a>Play</r>"));
}

TEST_F(BareLocalizationTest, AMissingLanguageFileLeavesTheTextsAndCanBeTriedAgain) {
    content.AddFile("localization/Languages.data.yaml", "[English, Thai]");
    content.AddFile("Test.texts.yaml", "Hello: Hello");
    // Thai is in the list of languages but has no file. The failed load must not make it the
    // current language, or a later attempt could be taken for done.
    ScriptableTextContainer::Instance().LoadTextFromXMLString("Thai");
    EXPECT_TRUE(WasLogged("The language file Localization/Thai is missing"));
    EXPECT_EQ(ScriptableTextContainer::Instance().CurrentLanguage(), "");
    EXPECT_EQ(Localized("Hello"), "Hello");
}

TEST_F(BareLocalizationTest, ALabelFillsInItsCodesBeforeItChangesCase) {
    content.AddFile("localization/Languages.data.yaml", "[English]");
    content.AddFile("Test.texts.yaml", "Level: 'éLAN  & level {n}'");
    // The code is replaced first, so its word changes case with the rest: ten becomes TEN or Ten.
    // Capitalising the first word also lowers the letters after it, from éLAN to Élan, and the
    // double space survives.
    for (const auto& [rule, shown] : {std::pair{"NO_CHANGE", "éLAN  & level ten"},
                                      {"TO_UPPERCASE", "ÉLAN  & LEVEL TEN"},
                                      {"CAPITAL_FIRST_WORD", "Élan  & level ten"},
                                      {"CAPITAL_EVERY_WORD", "Élan  & Level Ten"}}) {
        // Doubled braces come out of the formatting as single ones, so the label is told to look
        // for {n}.
        const Handle<LocalizeMe> label = Build(fmt::format("Text:\nLocalizeMe: {{textContainer: Level, "
                                                           "changeCaseType: {}, replaceTexts: ['{{n}}']}}",
                                                           rule))
                                             .Get<LocalizeMe>();
        label->SetReplaceText(0, "ten");
        EXPECT_EQ(label->GetCurrentText(), shown);
    }
}

std::string FontOf(const Object& label) {
    return label.Get<Text>()->GetFont().Address();
}

TEST_F(LocalizationTest, LabelsTakeTheFontOfTheirLanguageAndOnlyADefaultComesBack) {
    Build("LanguageManager:");
    LanguageManager::instance->SwitchToLanguage("French");
    const Object& screen = Build(R"(
Canvas:
children:
  Outlined: {Text: {font: ui/fonts/DefaultOutline}, LocalizeMe: ConsentYes}
  Other: {Text: {font: ui/fonts/Korean}, LocalizeMe: ConsentYes}
)");
    const Object& outlined = *screen.FindDescendant("Outlined");
    const Object& other = *screen.FindDescendant("Other");
    // Stands outside the canvas, to show that labels in the world follow the language like those
    // on a screen.
    const Object& inTheWorld = Build("{Text: {font: ui/fonts/Default}, LocalizeMe: ConsentYes}");

    struct Step {
        std::string_view language;
        std::string outlined;
        std::string inTheWorld;
        std::string other;
    };
    // The steps build on each other, as the same labels go through them in turn. The Korean font
    // stays under French at first, since it is not a default; once Thai has replaced it, going
    // back to French leaves the Thai one. The two default fonts each return to their own kind.
    const Step steps[] = {
        {"French", "ui/fonts/DefaultOutline", "ui/fonts/Default", "ui/fonts/Korean"},
        {"Thai", "ui/fonts/Thai", "ui/fonts/Thai", "ui/fonts/Thai"},
        // Only a default is given back, so the content check allows no other font on a translated label.
        {"French", "ui/fonts/DefaultOutline", "ui/fonts/Default", "ui/fonts/Thai"},
        {"Taiwan", "ui/fonts/Taiwan", "ui/fonts/Taiwan", "ui/fonts/Taiwan"},
    };
    for (const Step& step : steps) {
        LanguageManager::instance->SwitchToLanguage(step.language);
        EXPECT_EQ(FontOf(outlined), step.outlined) << step.language;
        EXPECT_EQ(FontOf(inTheWorld), step.inTheWorld) << step.language;
        EXPECT_EQ(FontOf(other), step.other) << step.language;
    }
}

TEST_F(LocalizationTest, AFontOnlyLabelTakesTheFontAtEachEnableAndLeavesItsTextAsItIs) {
    Build("LanguageManager:");
    LanguageManager::instance->SwitchToLanguage("Arabic");
    Object& label = Build("{Text: {font: ui/fonts/Default, text: مرحبا}, OnlyLocalizeFont: }");
    // Switching off and on runs the enable step a second time, which must not process the Arabic
    // letters again.
    label.SetActive(false);
    label.SetActive(true);
    EXPECT_EQ(FontOf(label), "ui/fonts/Arabic");
    EXPECT_EQ(label.Get<Text>()->GetText(), "مرحبا") << "joined once, by the label";

    LanguageManager::instance->SwitchToLanguage("German");
    // The switch alone does not reach this label; it picks up the new font only when it is next
    // enabled.
    EXPECT_EQ(FontOf(label), "ui/fonts/Arabic");
    label.SetActive(false);
    label.SetActive(true);
    EXPECT_EQ(FontOf(label), "ui/fonts/Default");
}

TEST_F(LocalizationTest, WithoutALanguageManagerLabelsAreTranslatedButKeepTheirFonts) {
    // Loads the lines straight into the container, so there is a current language but no manager
    // to supply its font.
    ScriptableTextContainer::Instance().LoadTextFromXMLString("Thai");
    const Object& label = Build("{Text: {font: ui/fonts/Default}, LocalizeMe: ConsentYes}");
    const Object& fontOnly = Build("{Text: {font: ui/fonts/DefaultOutline}, OnlyLocalizeFont: }");
    EXPECT_EQ(label.Get<Text>()->GetText(), "ได้");
    EXPECT_EQ(FontOf(label), "ui/fonts/Default");
    EXPECT_EQ(FontOf(fontOnly), "ui/fonts/DefaultOutline");
}

TEST_F(LocalizationTest, ItemNamesComeFromTheRowsThatHaveBothAKeyAndAName) {
    // Answers at once with a sheet in which one name holds a comma and doubled quotes, and the
    // last row has a key but no name.
    device.web = [](const std::string&, const platform::HttpCallback& answer) {
        answer({200, "English,ItemName\r\nApple,A\r\n\"Ball, \"\"big\"\"\",B\r\nCup,C\r\n,D\r\n", ""});
    };
    const auto table =
        Build(
            "ItemsLocalizationController: {startIndex: 1, spreadsheetService: 'http://127.0.0.1', "
            "documentId2: items, sheetName: My sheet}")
            .Get<ItemsLocalizationController>();
    table->ReadLocalizationFromSheet();
    // Gives the answer a few frames to reach the table.
    Play(0.1f);
    EXPECT_THAT(device.requestedUrls, ElementsAre("http://127.0.0.1/items/My%20sheet.csv"));
    // A is in the first row under the header, and with a start index of 1 reading begins one row
    // later. A key that was not read answers with the word Null and not with an empty text.
    EXPECT_EQ(table->GetLocalizationForKey("A"), "Null");
    EXPECT_EQ(table->GetLocalizationForKey("B"), "Ball, \"big\"");
    EXPECT_EQ(table->GetLocalizationForKey("C"), "Cup");
    EXPECT_FALSE(table->Contains("D"));
}

}  // namespace
}  // namespace framework
