#include "engine/assets/ComponentRegistration.h"
#include "framework/ui/UIManager.h"

namespace framework {

/// A short notice that something cannot be played yet. It closes by itself.
class ComingSoonDialog : public Component {
public:
    static void Describe(Schema<ComingSoonDialog>& schema) {
        schema.Operation("CloseDialog", &ComingSoonDialog::CloseDialog);
    }

private:
    static constexpr float shownSeconds = 2;

    void OnEnable() override {
        CallAfter(shownSeconds, [this] { CloseDialog(); });
    }
    void OnUpdate() override {
        UIManager::Instance()->CheckBackButtonPress(this, &ComingSoonDialog::CloseDialog);
    }
    void OnDisable() override { CancelAllCalls(); }

    void CloseDialog() {
        UIManager::Instance()->DeactivateDialog(DialogReferenceId::ComingSoonDialog,
                                                DialogDeactivation::Instant);
    }
};

namespace {

const ComponentRegistration<ComingSoonDialog> registration;

}  // namespace
}  // namespace framework
