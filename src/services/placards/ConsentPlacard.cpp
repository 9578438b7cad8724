#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "framework/core/Namespaces.h"
#include "platform/services/LocalServices.h"

namespace services {
namespace {

/// Draws the local consent service's form, and passes the player's answer on.
class ConsentPlacard : public Component {
public:
    static void Describe(Schema<ConsentPlacard>& schema) {
        schema.Required("form", &ConsentPlacard::form);
        schema.Operation("Answer", &ConsentPlacard::Answer);
    }

private:
    static platform::LocalConsentService& Consent() { return platform::LocalServices::Current().consent; }

    void OnUpdate() override {
        form->SetActive(Consent().IsFormShowing());
        // The form needs an answer, and the back key must not close what lies under it.
        if (form->IsActive()) Input::TakeKeyPress(Key::Back);
    }

    void Answer(bool consents) { Consent().AnswerForm(consents); }

    Handle<Object> form;
};

const ComponentRegistration<ConsentPlacard> registration;

}  // namespace
}  // namespace services
