#include "engine/assets/ComponentRegistration.h"
#include "framework/localization/ScriptableTextContainer.h"

namespace framework {

/// Shows a mark on the button of the language that is in use.
class LanguageButton : public Component {
public:
    static void Describe(Schema<LanguageButton>& schema) {
        schema.Required("languageID", &LanguageButton::languageID);
        schema.Required("mark", &LanguageButton::mark);
    }

private:
    void OnWake() override {
        ScriptableTextContainer::Instance().languageLoadedEvent.Add(this, &LanguageButton::ShowMark);
    }
    void OnEnable() override { ShowMark(); }

    void ShowMark() { mark->SetActive(ScriptableTextContainer::Instance().CurrentLanguage() == languageID); }

    std::string languageID;
    Handle<Object> mark;
};

namespace {

const ComponentRegistration<LanguageButton> registration;

}  // namespace
}  // namespace framework
