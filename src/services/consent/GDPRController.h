#pragma once

#include "engine/scene/Component.h"
#include "services/consent/GDPRChannels.h"

#include <string>
#include <vector>

namespace services {

class NeutralAgeScreenWithNewScroll;

/// Runs the first scene: asks the player's age once, lets the consent service ask what it must, and goes on
/// to the game. It then stays for the run, so that the settings can show the consent form again.
class GDPRController : public Component, public GDPRChannels {
public:
    static void Describe(Schema<GDPRController>& schema);

    /// A player who has not been asked counts as an adult.
    static int UserAge();
    static bool IsUserUnderAge();

    void ShowFormFromSettings();

private:
    using Answer = std::function<void(const std::string& error)>;

    void OnWake() override;
    void OnFirstFrame() override;

    void PresentNeutralAgeScreenIfNeeded();
    void UserAgeChoosen(int age);
    void RequestGdprStatus();
    void OnConsentInfoUpdated(const std::string& error);
    void LoadConsentForm();
    void OnLoadConsentForm(const std::string& error);
    void OnLoadConsentFormFromSettings(const std::string& error);
    void OnShowForm(const std::string& error);
    void TimedOut();
    void ContinueToApp();

    Answer AnswerTo(void (GDPRController::*handler)(const std::string&));

    Handle<NeutralAgeScreenWithNewScroll> _neutralAgeScreenController;
    Handle<Object> _loader;
    std::vector<std::string> testDevices;
    bool testGDPR = false;
    bool useNeutralAgeScreen = true;
    std::string sceneToLoad;

    /// The flow has reached an outcome, or waits for the player: the time-out no longer applies.
    bool alreadyReturned = false;
    bool timedOut = false;
    bool didContinueToApp = false;
};

}  // namespace services
