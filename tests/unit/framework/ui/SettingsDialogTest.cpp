/*
 * Clicks through the settings dialog with its services in place, and checks which links leave the
 * app and when the consent button is offered. The dialog gets three test links: a proper website,
 * a text that is no link, and a mail address.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "framework/FrameworkTest.h"
#include "framework/ui/DynamicDialogController.h"
#include "services/consent/GDPRChannels.h"

namespace framework {
namespace {

using services::GDPRChannels;
using testing::ElementsAre;

class SettingsDialogTest : public FrameworkTest {
protected:
    SettingsDialogTest() {
        Build(
            "{AddressableManager: {loaderObjs: .}, AudioManager: , SoundController: , MusicController: , "
            "UIManager: }");
        Build(R"(
from: framework/ui/settings/SettingsDialog
active: true
SettingsDialog: {externalLinks: {websiteURL: 'https://example.org/', rateUsURL: 'not a link', mailURL: a@example.org}}
)");
    }

    static void Click(std::string_view name) { Find(name)->Get<Button>()->Click(); }
};

TEST_F(SettingsDialogTest, OnlyAProperLinkOpensAndOnlyWhileOnline) {
    Listen(DynamicDialogController::activateDialogEvent, "dialog");
    Click("LegalAndSupportButton");
    // No address was given for this link, and its button cannot be found on the page.
    EXPECT_FALSE(Find("privacyPolicyURL"));
    Click("mailURL");
    Click("AboutDeveloperButton");
    Click("websiteURL");
    Click("rateUsURL");
    EXPECT_TRUE(WasLogged("Missing or not valid URL!"));
    // The website opened a moment ago, so the connection alone makes the difference: offline, the
    // click brings up a dialog instead of a link.
    device.networkReachable = false;
    Click("websiteURL");

    EXPECT_THAT(device.openedLinks,
                ElementsAre("mailto:a@example.org?subject=Pibbohaven", "https://example.org/"));
    EXPECT_THAT(TakeHeard(), ElementsAre("dialog NoInternetDialog"));
}

TEST_F(SettingsDialogTest, TheConsentButtonIsDecidedAtEveryVisitOfItsPage) {
    // Starting with both conditions true shows that a button once offered is withdrawn again when
    // either fails.
    for (const auto& [required, available] : {std::pair{true, true}, {false, true}, {true, false}}) {
        GDPRChannels::isRevokeConsentRequired = [required] { return required; };
        GDPRChannels::isFormAvailable = available;
        Click("LegalAndSupportButton");
        EXPECT_EQ(static_cast<bool>(Find("ManageConsentButton")), required && available);
        Click("Close");
    }
    // The hook is static and would otherwise reach into later tests.
    GDPRChannels::isRevokeConsentRequired = nullptr;
}

}  // namespace
}  // namespace framework
