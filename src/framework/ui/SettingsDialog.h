/*
 * Declares a dialog whose pages, switches and links are filled in as data through the nested
 * Describe functions, while the click handlers stay private and are reached by name. The current
 * page is its only navigation state: the page methods set it, and the close button and the back
 * key read it to choose where to go.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"
#include "framework/ui/Dialog.h"

namespace engine {
// Forward declarations are enough here, as the class holds these two only through handles.
class Animator;
class UiRect;
}  // namespace engine

namespace framework {

/// The settings: three switches, the languages, a replay of the tutorial, and the small print with its links.
class SettingsDialog : public Dialog {
public:
    enum class SettingsDialogPages { Settings, LegalAndSupport, Languages, AboutDeveloper, Credits };

    // Ties a page to the two objects that show only while it is current. SetActiveDialogPage
    // switches both together.
    struct DialogPages {
        static void Describe(Schema<DialogPages>& schema);

        SettingsDialogPages settingsDialogPage{};
        Handle<Object> pageHolder;
        Handle<Object> titleHolder;
    };

    struct ToggleSettingsButton {
        static void Describe(Schema<ToggleSettingsButton>& schema);

        ToggleButtonType toggleButtonType{};
        Handle<Object> activeIcon;
        Handle<Object> inactiveIcon;
        // This default lasts until OnEnable loads the saved value. Later presses flip it, and the
        // two icons show it as opposites.
        bool currentState = true;
    };

    struct SettingsPage {
        static void Describe(Schema<SettingsPage>& schema);

        std::vector<ToggleSettingsButton> toggleSettingsButtons;
    };

    /// The button of a link that is empty is not shown.
    struct ExternalLinks {
        static void Describe(Schema<ExternalLinks>& schema);

        std::string moreGamesURL;
        std::string privacyPolicyURL;
        std::string websiteURL;
        std::string playStoreURL;
        std::string appStoreURL;
        std::string amazonURL;
        std::string youtubeURL;
        std::string socialNetworkURL;
        /// Used in its place on a device that has the network's own app, which `socialNetworkPackage` names.
        std::string socialNetworkAppURL;
        std::string socialNetworkPackage;
        std::string twitterURL;
        std::string instagramURL;
        /// An address, not a link.
        std::string mailURL;
        std::string behanceURL;
        std::string linkedInURL;
        std::string rateUsURL;
    };

    SettingsDialog() : Dialog(DialogReferenceId::SettingsDialog) {}

    static void Describe(Schema<SettingsDialog>& schema);

private:
    void OnEnable() override;
    void OnBackKey() override { CloseButtonClicked(); }

    void GoToPage(SettingsDialogPages page);
    void SetActiveDialogPage(SettingsDialogPages page);
    void SetDialogHolderSize(SettingsDialogPages page);
    void CloseButtonClicked();

    void MusicSettingsButtonClicked();
    void SoundSettingsButtonClicked();
    void NotificationSettingsButtonClicked();
    ToggleSettingsButton* FindSwitch(ToggleButtonType type);
    // Returns nothing: it copies the saved value into the switch and then updates its icons.
    void GetToggleButtonState(ToggleButtonType type);
    // Flips and saves the value but does not put it into effect. The calling handler does that
    // through SettingsManager afterwards.
    void SetButtonToggleState(ToggleButtonType type);

    void HowToPlayButtonClicked();
    void MailButtonClicked();
    void SocialNetworkButtonClicked();
    void HideEmptyLinks();

    Handle<Animator> dialogAnimator;
    std::vector<DialogPages> dialogPages;
    SettingsPage settingsPage;
    ExternalLinks externalLinks;
    Handle<UiRect> dialogHolderRect;
    Handle<Object> manageConsentBtnObj;

    // Kept because CloseButtonClicked needs to know which page it is stepping back from.
    SettingsDialogPages currentSettingsPage = SettingsDialogPages::Settings;
};

}  // namespace framework
