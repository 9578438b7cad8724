#include "engine/assets/ComponentRegistration.h"
#include "framework/ui/Dialog.h"

namespace framework {

/// A short notice that something cannot be played yet. It closes by itself.
class ComingSoonDialog : public Dialog {
public:
    ComingSoonDialog() : Dialog(DialogReferenceId::ComingSoonDialog) {}

    static void Describe(Schema<ComingSoonDialog>& schema) {
        schema.Operation("CloseDialog", &ComingSoonDialog::CloseDialog);
    }

private:
    static constexpr float shownSeconds = 2;

    void OnEnable() override {
        CallAfter(shownSeconds, [this] { CloseDialog(); });
    }
    void OnBackKey() override { CloseDialog(); }
    void OnDisable() override { CancelAllCalls(); }

    void CloseDialog() { CloseAtOnce(); }
};

namespace {

const ComponentRegistration<ComingSoonDialog> registration;

}  // namespace
}  // namespace framework
