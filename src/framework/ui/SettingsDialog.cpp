/*
 * Runs a dialog whose pages share one holder. A page button goes through GoToPage to
 * SetActiveDialogPage, which records the page, resizes the holder and shows the matching entries.
 * A switch press flips and saves the value, then has SettingsManager read it back and apply it.
 * The plain links come from one table that drives their schema fields, their click operations and
 * the hiding of buttons without a URL.
 */
#include "framework/ui/SettingsDialog.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/UiRect.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/core/MiscellaneousHelper.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "framework/ui/SettingsManager.h"
#include "framework/ui/UIManager.h"
#include "platform/Device.h"
#include "services/consent/GDPRChannels.h"

namespace framework {
namespace {

using Links = SettingsDialog::ExternalLinks;
using Page = SettingsDialog::SettingsDialogPages;
using services::GDPRChannels;

const ComponentRegistration<SettingsDialog> registration;

constexpr float settingsPageHeight = 1450;
constexpr float legalPageHeight = 1360;
constexpr float longPageHeight = 1875;

/// A link's button is named after its field.
struct Link {
    std::string_view field;
    std::string Links::* url;
    /// Empty where a click does more than open the link.
    std::string_view operation;
};

// Each row names the schema field, the button that HideEmptyLinks looks up and, where given, the
// click operation. A new link with a plain click needs a member in ExternalLinks and a row here.
// The app URL and the package name of the social network are described apart from the table, so no
// button is sought for them.
constexpr std::array links{
    Link{"moreGamesURL", &Links::moreGamesURL, "MoreGamesButtonClicked"},
    Link{"privacyPolicyURL", &Links::privacyPolicyURL, "PrivacyPolicyButtonClicked"},
    Link{"websiteURL", &Links::websiteURL, "WebsiteButtonClicked"},
    Link{"playStoreURL", &Links::playStoreURL, "PlayStoreButtonClicked"},
    Link{"appStoreURL", &Links::appStoreURL, "AppStoreButtonClicked"},
    Link{"amazonURL", &Links::amazonURL, "AmazonButtonClicked"},
    Link{"youtubeURL", &Links::youtubeURL, "YoutubeButtonClicked"},
    Link{"twitterURL", &Links::twitterURL, "TwitterButtonClicked"},
    Link{"instagramURL", &Links::instagramURL, "InstagramButtonClicked"},
    Link{"behanceURL", &Links::behanceURL, "BehanceButtonClicked"},
    Link{"linkedInURL", &Links::linkedInURL, "LinkedInButtonClicked"},
    Link{"rateUsURL", &Links::rateUsURL, "RateUsButtonClicked"},
    Link{"socialNetworkURL", &Links::socialNetworkURL, ""},
    Link{"mailURL", &Links::mailURL, ""},
};

void PlayClick() {
    PlaySound(SoundList::UIClick_General);
}

// Without internet another dialog opens instead, and neither the click sound nor the link follows.
// A URL with a space, tab or line break is logged as an error and never reaches OpenLink, because
// the `||` stops at the first true side.
void OpenURL(const std::string& url) {
    if (!Constants::InternetAvailable()) {
        UIManager::Instance()->ActivateDialog(DialogReferenceId::NoInternetDialog);
        return;
    }
    PlayClick();
    const bool hasSpace = url.find_first_of(" \t\r\n") != std::string::npos;
    if (hasSpace || !platform::Device::Current().OpenLink(url)) Log::Error("Missing or not valid URL!");
}

void SetToggleIconState(const SettingsDialog::ToggleSettingsButton& toggle) {
    toggle.activeIcon->SetActive(toggle.currentState);
    toggle.inactiveIcon->SetActive(!toggle.currentState);
}

bool OffersConsentForm() {
    // The second operand tests whether a callback is set, and the third calls it. With none set
    // the answer is no.
    return GDPRChannels::isFormAvailable && GDPRChannels::isRevokeConsentRequired &&
           GDPRChannels::isRevokeConsentRequired();
}

/// The tutorial begins with petting, and could not lead a sleeping pet anywhere.
void WakePet() {
    // The exchange clears the flag and yields its old value, so for a pet that is awake the save,
    // the sound and the music are left alone.
    if (!std::exchange(Constants::isSleeping, false)) return;
    PlayerPrefs::SetBool(SavedKeys::sleeping, false);
    StopSound(SoundList::Night_Click);
    AudioManager::Instance()->PlayMusic(MusicList::Main_Theme);
}

}  // namespace

void SettingsDialog::DialogPages::Describe(Schema<DialogPages>& schema) {
    schema.Required("settingsDialogPage", &DialogPages::settingsDialogPage);
    schema.Required("pageHolder", &DialogPages::pageHolder);
    schema.Required("titleHolder", &DialogPages::titleHolder);
}

void SettingsDialog::ToggleSettingsButton::Describe(Schema<ToggleSettingsButton>& schema) {
    schema.Required("toggleButtonType", &ToggleSettingsButton::toggleButtonType);
    schema.Required("activeIcon", &ToggleSettingsButton::activeIcon);
    schema.Required("inactiveIcon", &ToggleSettingsButton::inactiveIcon);
}

void SettingsDialog::SettingsPage::Describe(Schema<SettingsPage>& schema) {
    schema.Field("toggleSettingsButtons", &SettingsPage::toggleSettingsButtons);
}

void SettingsDialog::ExternalLinks::Describe(Schema<ExternalLinks>& schema) {
    for (const Link& link : links) schema.Field(link.field, link.url);
    schema.Field("socialNetworkAppURL", &Links::socialNetworkAppURL);
    schema.Field("socialNetworkPackage", &Links::socialNetworkPackage);
}

void SettingsDialog::Describe(Schema<SettingsDialog>& schema) {
    schema.Required("dialogAnimator", &SettingsDialog::dialogAnimator);
    schema.Required("dialogPages", &SettingsDialog::dialogPages);
    schema.Field("settingsPage", &SettingsDialog::settingsPage);
    schema.Field("externalLinks", &SettingsDialog::externalLinks);
    schema.Required("dialogHolderRect", &SettingsDialog::dialogHolderRect);
    schema.Required("manageConsentBtnObj", &SettingsDialog::manageConsentBtnObj);

    // The page is captured by value, since the handler is called long after this lambda has
    // returned.
    const auto opening = [](Page page) { return [page](SettingsDialog& dialog) { dialog.GoToPage(page); }; };
    schema.Operation("LegalAndSupportButtonClicked", opening(Page::LegalAndSupport));
    schema.Operation("LanguageButtonClicked", opening(Page::Languages));
    schema.Operation("AboutDeveloperButtonClicked", opening(Page::AboutDeveloper));
    schema.Operation("CreditsButtonClicked", opening(Page::Credits));
    schema.Operation("CloseButtonClicked", &SettingsDialog::CloseButtonClicked);

    schema.Operation("MusicSettingsButtonClicked", &SettingsDialog::MusicSettingsButtonClicked);
    schema.Operation("SoundSettingsButtonClicked", &SettingsDialog::SoundSettingsButtonClicked);
    schema.Operation("NotificationSettingsButtonClicked", &SettingsDialog::NotificationSettingsButtonClicked);
    schema.Operation("HowToPlayButtonClicked", &SettingsDialog::HowToPlayButtonClicked);
    schema.Operation("ProgressSyncButtonClicked", [](SettingsDialog&) { PlayClick(); });
    schema.Operation("OpenManageConsent",
                     [](SettingsDialog&) { GDPRChannels::showFormFromSettingsEvent.Raise(); });

    schema.Operation("MailButtonClicked", &SettingsDialog::MailButtonClicked);
    schema.Operation("SocialNetworkButtonClicked", &SettingsDialog::SocialNetworkButtonClicked);
    for (const Link& link : links) {
        // The mail and social network rows have no operation, as their own methods are bound just
        // above.
        if (link.operation.empty()) continue;
        schema.Operation(link.operation,
                         [link](SettingsDialog& dialog) { OpenURL(dialog.externalLinks.*link.url); });
    }
}

// Each enabling starts on the settings page, whichever page was left last, with the switches read
// anew from the saved values.
void SettingsDialog::OnEnable() {
    HideEmptyLinks();
    SetActiveDialogPage(Page::Settings);
    for (const ToggleButtonType type : EnumValues<ToggleButtonType>()) GetToggleButtonState(type);
}

void SettingsDialog::GoToPage(Page page) {
    PlayClick();
    SetActiveDialogPage(page);
}

void SettingsDialog::SetActiveDialogPage(Page page) {
    currentSettingsPage = page;
    manageConsentBtnObj->SetActive(OffersConsentForm());
    SetDialogHolderSize(page);
    // The loop visits every entry instead of stopping at the match, so that the holders of the
    // page just left are hidden.
    for (const DialogPages& entry : dialogPages) {
        entry.pageHolder->SetActive(entry.settingsDialogPage == page);
        entry.titleHolder->SetActive(entry.settingsDialogPage == page);
    }
}

// Only the height changes, and the width is taken from the current size. Languages, AboutDeveloper
// and Credits keep the long height.
void SettingsDialog::SetDialogHolderSize(Page page) {
    float height = longPageHeight;
    if (page == Page::Settings) height = settingsPageHeight;
    if (page == Page::LegalAndSupport) height = legalPageHeight;
    dialogHolderRect->SetSize({dialogHolderRect->Size().x, height});
}

// Closing is one step back in a small tree. From Credits the first press leads to LegalAndSupport,
// the second to Settings, and the third closes the dialog.
void SettingsDialog::CloseButtonClicked() {
    switch (currentSettingsPage) {
        case Page::LegalAndSupport:
        case Page::Languages: return GoToPage(Page::Settings);
        case Page::AboutDeveloper:
        case Page::Credits: return GoToPage(Page::LegalAndSupport);
        case Page::Settings: PlaySound(SoundList::UI_SettingsClose); CloseAnimated(*dialogAnimator);
    }
}

// The order matters in all three switch handlers: SetMusicState takes no argument and reads the
// value back from PlayerPrefs, so calling it first would apply the old state.
void SettingsDialog::MusicSettingsButtonClicked() {
    SetButtonToggleState(ToggleButtonType::Music);
    SettingsManager::Instance()->SetMusicState();
}

void SettingsDialog::SoundSettingsButtonClicked() {
    SetButtonToggleState(ToggleButtonType::Sound);
    SettingsManager::Instance()->SetSoundState();
}

void SettingsDialog::NotificationSettingsButtonClicked() {
    SetButtonToggleState(ToggleButtonType::Notifications);
    SettingsManager::Instance()->SetNotificationState();
}

// The pointer leads into the vector and holds only until that vector is resized. It is null when
// the page lists no switch of this type.
SettingsDialog::ToggleSettingsButton* SettingsDialog::FindSwitch(ToggleButtonType type) {
    auto& toggles = settingsPage.toggleSettingsButtons;
    const auto toggle = std::ranges::find(toggles, type, &ToggleSettingsButton::toggleButtonType);
    return toggle == toggles.end() ? nullptr : &*toggle;
}

void SettingsDialog::GetToggleButtonState(ToggleButtonType type) {
    ToggleSettingsButton* toggle = FindSwitch(type);
    if (!toggle) return;
    toggle->currentState = SettingsManager::IsSwitchedOn(type);
    SetToggleIconState(*toggle);
}

// Without a matching switch only the click is heard and nothing is saved. The flip starts from the
// state that OnEnable loaded, so a saved true becomes false at the first press. The key is the
// name of the type, the same one IsSwitchedOn reads.
void SettingsDialog::SetButtonToggleState(ToggleButtonType type) {
    PlayClick();
    ToggleSettingsButton* toggle = FindSwitch(type);
    if (!toggle) return;
    toggle->currentState = !toggle->currentState;
    PlayerPrefs::SetBool(EnumName(type), toggle->currentState);
    SetToggleIconState(*toggle);
}

void SettingsDialog::HowToPlayButtonClicked() {
    PlayClick();
    Constants::tutorialFromSettings = true;
    Constants::tutorial = true;
    // The pet must be awake before the scene loads: LoadMainScene clears `inBed` only for a pet
    // that is awake, and ActivateRoom would open the bedroom for a sleeping one.
    WakePet();
    UIManager::Instance()->LoadMainScene();
}

void SettingsDialog::MailButtonClicked() {
    MiscellaneousHelper::ContactUS("Pibbohaven", externalLinks.mailURL);
}

void SettingsDialog::SocialNetworkButtonClicked() {
    const bool hasApp = MiscellaneousHelper::IsPackageInstalled(externalLinks.socialNetworkPackage);
    // The app's URL goes through OpenURL as well, so the internet check applies to it too.
    OpenURL(hasApp ? externalLinks.socialNetworkAppURL : externalLinks.socialNetworkURL);
}

void SettingsDialog::HideEmptyLinks() {
    for (const Link& link : links) {
        const Handle<Object> button = Owner().FindDescendant(link.field);
        // A button missing from the layout is skipped. The state is set either way, so a button
        // hidden earlier shows again once its link is filled.
        if (button) button->SetActive(!(externalLinks.*link.url).empty());
    }
}

}  // namespace framework
