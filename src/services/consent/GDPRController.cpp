/*
 * Takes the player from the first scene through the age question and the consent form to the main
 * scene. An age that is stored or just chosen leads to RequestGdprStatus, which starts a timer and
 * asks the service for an update; its answer may load a form, and the form may be shown. Every
 * branch ends in ContinueToApp, which loads the scene only once, so a late answer does no harm to
 * the flow. The flags alreadyReturned and timedOut settle the race between service and timer. The
 * controller outlives the scene to show the form again from the settings.
 */
#include "services/consent/GDPRController.h"

#include "engine/assets/ComponentRegistration.h"
#include "framework/core/PlayerPrefs.h"
#include "platform/services/ConsentService.h"
#include "platform/services/OutsideServices.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/consent/NeutralAgeScreenWithNewScroll.h"

namespace services {
namespace {

using platform::ConsentStatus;

const ComponentRegistration<GDPRController> registration;

constexpr std::string_view userAgePrefsKey = "userAgePrefsKey";
constexpr int age_gate = 13;
// Lies above age_gate, so a player whose age was never stored is not treated as under age.
constexpr int ageWhenUnknown = 19;
constexpr float secondsToWaitForService = 5;

platform::ConsentService& Consent() {
    return platform::OutsideServices::Consent();
}

/// Logs the error, and answers whether there was one.
bool Failed(std::string_view step, const std::string& error) {
    // An empty text is the sign of success.
    if (error.empty()) return false;
    Log::Info("gdpr {} error", step);
    Log::Error("{}", error);
    return true;
}

/// Notes whether the settings can offer the form that has just loaded, and gives the status.
ConsentStatus TakeLoadedForm() {
    const ConsentStatus status = Consent().Status();
    // Any other status clears the flag, so the settings stop offering a form after such a load.
    GDPRChannels::isFormAvailable = status == ConsentStatus::Required || status == ConsentStatus::Obtained;
    if (status == ConsentStatus::Required)
        Log::Info("gdpr OnLoadConsentForm Show");
    else
        Log::Info("gdpr OnLoadConsentForm {}",
                  status == ConsentStatus::Obtained ? "ContinueToApp2" : "ContinueToApp");
    return status;
}

}  // namespace

void GDPRController::Describe(Schema<GDPRController>& schema) {
    schema.Required("neutralAgeScreenController", &GDPRController::_neutralAgeScreenController);
    schema.Required("loader", &GDPRController::_loader);
    schema.Required("sceneToLoad", &GDPRController::sceneToLoad);
    schema.Field("useNeutralAgeScreen", &GDPRController::useNeutralAgeScreen);
    schema.Field("testGDPR", &GDPRController::testGDPR);
    schema.Field("testDevices", &GDPRController::testDevices);
}

int GDPRController::UserAge() {
    return PlayerPrefs::GetInt(userAgePrefsKey, ageWhenUnknown);
}

bool GDPRController::IsUserUnderAge() {
    // An age of 12 is under age, 13 is not.
    return UserAge() < age_gate;
}

void GDPRController::ShowFormFromSettings() {
    // Skips the update request and the timer, as the app is already running.
    Consent().LoadForm(AnswerTo(&GDPRController::OnLoadConsentFormFromSettings));
}

void GDPRController::OnWake() {
    // ContinueToApp loads another scene, and this object must survive that to hear
    // showFormFromSettingsEvent.
    Owner().KeepAcrossScenes();
    _neutralAgeScreenController->acceptBtnAction = [this](int age) { UserAgeChoosen(age); };
    showFormFromSettingsEvent.Add(this, &GDPRController::ShowFormFromSettings);
    // Asks anew at each call, so the settings see the switch as it stands then, not as it was on
    // waking.
    isRevokeConsentRequired = [] {
        return AnalyticsManager::RemoteConfig().Return_revoke_consent_settings_required();
    };
}

void GDPRController::OnFirstFrame() {
    _neutralAgeScreenController->DeactivateScreen();
    PresentNeutralAgeScreenIfNeeded();
    AnalyticsManager::Instance()->LogFTUEEvent("ftu1_001_age_chooser");
}

void GDPRController::PresentNeutralAgeScreenIfNeeded() {
    // With the screen switched off the flow goes on without an age, and UserAge then answers 19.
    if (useNeutralAgeScreen && !PlayerPrefs::HasKey(userAgePrefsKey)) {
        Log::Error("GDPR_TAG PresentNeutralAgeScreenIfNeeded age still not defined");
        _neutralAgeScreenController->ActivateScreen();
    } else {
        Log::Info("GDPR_TAG PresentNeutralAgeScreenIfNeeded age already defined, request gdor status");
        RequestGdprStatus();
    }
}

void GDPRController::UserAgeChoosen(int age) {
    Log::Error("GDPR_TAG UserAgeChoosen---> {}", age);
    PlayerPrefs::SetInt(userAgePrefsKey, age);
    PlayerPrefs::Save();
    _neutralAgeScreenController->DeactivateScreen();
    RequestGdprStatus();
}

void GDPRController::RequestGdprStatus() {
    Log::Info("gdpr RequestGdprStatus");
    // Started before the request and never restarted, so the five seconds cover both the update
    // and the loading of the form.
    CallAfter(secondsToWaitForService, [this] { TimedOut(); });
    _loader->SetActive(true);

    platform::ConsentRequest request;
    // Only one of the two fields is filled: a test run sends its devices and leaves the age field
    // at its default.
    if (testGDPR && !testDevices.empty()) {
        Log::Info("gdpr testGDPR");
        request.testDevicesInEea = testDevices;
    } else {
        request.underAgeOfConsent = IsUserUnderAge();
    }
    Consent().RequestUpdate(request, AnswerTo(&GDPRController::OnConsentInfoUpdated));
}

void GDPRController::OnConsentInfoUpdated(const std::string& error) {
    Log::Info("gdpr OnConsentInfoUpdated");
    if (!Failed("OnConsentInfoUpdated", error)) {
        if (Consent().IsFormAvailable()) {
            Log::Info("gdpr OnConsentInfoUpdated IsConsentFormAvailable");
            // alreadyReturned stays false here, so the timer still guards the loading.
            LoadConsentForm();
            return;
        }
        Log::Info("gdpr OnConsentInfoUpdated ContinueToApp");
    }
    // An error or the lack of a form also counts as an answer and stops TimedOut from acting.
    alreadyReturned = true;
    ContinueToApp();
}

void GDPRController::LoadConsentForm() {
    Log::Info("gdpr LoadConsentForm ");
    Consent().LoadForm(AnswerTo(&GDPRController::OnLoadConsentForm));
}

void GDPRController::OnLoadConsentForm(const std::string& error) {
    // Set before the form opens, so the timer cannot change the scene while the player is reading.
    // A required form that loads after 3 seconds is shown; one that loads after 6 is not, but
    // isFormAvailable still lets the settings offer it.
    alreadyReturned = true;
    // The order matters: after an error TakeLoadedForm is not called, and isFormAvailable keeps
    // its earlier value.
    if (Failed("OnLoadConsentForm", error) || TakeLoadedForm() != ConsentStatus::Required)
        ContinueToApp();
    else if (!timedOut)
        Consent().ShowForm(AnswerTo(&GDPRController::OnShowForm));
}

void GDPRController::OnLoadConsentFormFromSettings(const std::string& error) {
    if (Failed("OnLoadConsentForm", error)) return;
    TakeLoadedForm();
    // Unlike at the start, a form whose consent is already obtained is shown too, so the player
    // can change the choice.
    if (isFormAvailable) Consent().ShowForm(AnswerTo(&GDPRController::OnShowForm));
}

void GDPRController::OnShowForm(const std::string& error) {
    // A form can be shown only once, so a fresh one is made ready for the settings.
    if (!Failed("OnShowForm", error)) LoadConsentForm();
    // Reached after an error as well. When the form came from the settings, the scene was loaded
    // long ago and this does nothing.
    ContinueToApp();
}

void GDPRController::TimedOut() {
    if (alreadyReturned) return;
    Log::Warning("The consent service has not answered in time");
    timedOut = true;
    ContinueToApp();
}

void GDPRController::ContinueToApp() {
    // The flag is set before the scene loads, so of the timer, the answers and a closed form only
    // the first to arrive has an effect.
    if (!std::exchange(didContinueToApp, true)) World::Current().LoadScene(sceneToLoad);
}

GDPRController::Answer GDPRController::AnswerTo(void (GDPRController::*handler)(const std::string&)) {
    // The answer may come after this controller is gone; the handle then tests false and the
    // answer is dropped.
    return [self = Handle(this), handler](const std::string& error) {
        if (self) std::invoke(handler, *self, error);
    };
}

}  // namespace services
