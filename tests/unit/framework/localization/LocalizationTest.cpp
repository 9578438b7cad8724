#include <gmock/gmock.h>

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
        PlayerPrefs::DeleteAll();
        device.locale = locale;
        Build("LanguageManager:").DestroyNow();
        device.locale = "fr_FR";
        Build("LanguageManager:").DestroyNow();
        EXPECT_EQ(ScriptableTextContainer::Instance().CurrentLanguage(), language) << locale;
    }
}

TEST_F(LocalizationTest, LinesGoByPositionAndKeepTheirMarkup) {
    EXPECT_EQ(
        WriteLanguageFile({"Play", "Shop"}),
        "<root>\n<line size=\"1.0\" id=\"0\">Play</line>\n<line size=\"1.0\" id=\"1\">Shop</line>\n</root>");
    EXPECT_THAT(
        *ReadLanguageFile("<r>\n <a id='7'>Tea &amp; <b>cake</b></a> <!-- gap --> <a/> <a>x\ny</a></r>"),
        ElementsAre("Tea &amp; <b>cake</b>", "", "", "x\ny"));
    EXPECT_THAT(*ReadLanguageFile("<?xml version='1.0'?><r><a>Play</a></r>"), IsEmpty());
    EXPECT_FALSE(ReadLanguageFile("<r><a>Play</r>"));
}

TEST_F(BareLocalizationTest, AMissingLanguageFileLeavesTheTextsAndCanBeTriedAgain) {
    content.AddFile("localization/Languages.data.yaml", "[English, Thai]");
    content.AddFile("Test.texts.yaml", "Hello: Hello");
    ScriptableTextContainer::Instance().LoadTextFromXMLString("Thai");
    EXPECT_TRUE(WasLogged("The language file Localization/Thai is missing"));
    EXPECT_EQ(ScriptableTextContainer::Instance().CurrentLanguage(), "");
    EXPECT_EQ(Localized("Hello"), "Hello");
}

TEST_F(BareLocalizationTest, ALabelFillsInItsCodesBeforeItChangesCase) {
    content.AddFile("localization/Languages.data.yaml", "[English]");
    content.AddFile("Test.texts.yaml", "Level: 'éLAN  & level {n}'");
    for (const auto& [rule, shown] : {std::pair{"NO_CHANGE", "éLAN  & level ten"},
                                      {"TO_UPPERCASE", "ÉLAN  & LEVEL TEN"},
                                      {"CAPITAL_FIRST_WORD", "Élan  & level ten"},
                                      {"CAPITAL_EVERY_WORD", "Élan  & Level Ten"}}) {
        const Handle<LocalizeMe> label = Build(fmt::format("Text:\nLocalizeMe: {{textContainer: Level, "
                                                           "changeCaseType: {}, replaceTexts: ['{{n}}']}}",
                                                           rule))
                                             .Get<LocalizeMe>();
        label->SetReplaceText(0, "ten");
        EXPECT_EQ(label->GetCurrentText(), shown);
    }
}

TEST_F(LocalizationTest, ItemNamesComeFromTheRowsThatHaveBothAKeyAndAName) {
    device.web = [](const std::string&, const platform::HttpCallback& answer) {
        answer({200, "English,ItemName\r\nApple,A\r\n\"Ball, \"\"big\"\"\",B\r\nCup,C\r\n,D\r\n", ""});
    };
    const auto table =
        Build(
            "ItemsLocalizationController: {startIndex: 1, spreadsheetService: 'http://127.0.0.1', "
            "documentId2: items, sheetName: My sheet}")
            .Get<ItemsLocalizationController>();
    table->ReadLocalizationFromSheet();
    Play(0.1f);
    EXPECT_THAT(device.requestedUrls, ElementsAre("http://127.0.0.1/items/My%20sheet.csv"));
    EXPECT_EQ(table->GetLocalizationForKey("A"), "Null");
    EXPECT_EQ(table->GetLocalizationForKey("B"), "Ball, \"big\"");
    EXPECT_EQ(table->GetLocalizationForKey("C"), "Cup");
    EXPECT_FALSE(table->Contains("D"));
}

}  // namespace
}  // namespace framework
