#pragma once

#include "platform/services/ConsentService.h"
#include "platform/services/ServiceLine.h"

namespace platform {

/// Stands in for a consent service. It asks once and keeps the answer in the save. A child is never asked,
/// since a child cannot consent.
class LocalConsentService : public ConsentService {
public:
    void RequestUpdate(const ConsentRequest& request, Callback onDone) override;
    ConsentStatus Status() const override;
    bool IsFormAvailable() const override { return consentApplies; }
    void LoadForm(Callback onDone) override;
    void ShowForm(Callback onDone) override;

    bool IsFormShowing() const { return onAnswered != nullptr; }
    void AnswerForm(bool consents);

    ServiceLine line;

private:
    void Answer(std::function<void()> onSuccess, Callback onDone);

    bool updated = false;
    bool consentApplies = false;
    bool formLoaded = false;
    Callback onAnswered;
};

}  // namespace platform
