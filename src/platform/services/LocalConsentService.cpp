#include "platform/services/LocalConsentService.h"

#include "platform/Device.h"
#include "platform/PreferenceStore.h"

#include <utility>

namespace platform {
namespace {

constexpr std::string_view answerKey = "LocalConsent.answer";

}  // namespace

void LocalConsentService::RequestUpdate(const ConsentRequest& request, Callback onDone) {
    line.Record({"update",
                 {{"underAge", request.underAgeOfConsent ? "true" : "false"},
                  {"testDevices", std::to_string(request.testDevicesInEea.size())}}});
    const auto takeRequest = [this, underAge = request.underAgeOfConsent] {
        updated = true;
        consentApplies = !underAge;
    };
    Answer(takeRequest, std::move(onDone));
}

ConsentStatus LocalConsentService::Status() const {
    if (!updated) return ConsentStatus::Unknown;
    if (!consentApplies) return ConsentStatus::NotRequired;
    const bool answered = Device::Current().Preferences().HasKey(answerKey);
    return answered ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void LocalConsentService::LoadForm(Callback onDone) {
    line.Record({"load", {}});
    Answer([this] { formLoaded = true; }, std::move(onDone));
}

void LocalConsentService::ShowForm(Callback onDone) {
    line.Record({"show", {}});
    if (!std::exchange(formLoaded, false) || IsFormShowing()) {
        line.Tell([onDone = std::move(onDone)] { onDone("No consent form is ready to be shown"); });
        return;
    }
    onAnswered = std::move(onDone);
}

void LocalConsentService::AnswerForm(bool consents) {
    if (!IsFormShowing()) return;
    PreferenceStore& preferences = Device::Current().Preferences();
    preferences.SetString(answerKey, consents ? "yes" : "no");
    preferences.Save();
    line.Tell([onDone = std::exchange(onAnswered, nullptr)] { onDone({}); });
}

void LocalConsentService::Answer(std::function<void()> onSuccess, Callback onDone) {
    line.Answer([onSuccess = std::move(onSuccess), onDone = std::move(onDone)](bool succeeded) {
        if (!succeeded || !Device::Current().IsNetworkReachable()) {
            onDone("The consent service cannot be reached");
            return;
        }
        onSuccess();
        onDone({});
    });
}

}  // namespace platform
