/*
 * Shows a notice that closes by itself after two seconds, or sooner through Back or the
 * CloseDialog operation; all three ways end in CloseDialog.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/ui/Dialog.h"

namespace house {

/// Says for a moment that the pet must be woken before it can travel.
class WakeUpCharacterDialog : public Dialog {
public:
    WakeUpCharacterDialog() : Dialog(DialogReferenceId::WakeUpCharacterDialog) {}

    static void Describe(Schema<WakeUpCharacterDialog>& schema) {
        schema.Operation("CloseDialog", &WakeUpCharacterDialog::CloseDialog);
    }

private:
    static constexpr float shownSeconds = 2;

    void OnEnable() override {
        CallAfter(shownSeconds, [this] { CloseDialog(); });
    }

    void OnBackKey() override { CloseDialog(); }

    void OnDisable() override { CancelAllCalls(); }

    void CloseDialog() {
        // The timer goes first, or after an early close it would close the dialog a second time.
        CancelAllCalls();
        CloseAnimated(*Owner().Get<Animator>());
    }
};

namespace {

const ComponentRegistration<WakeUpCharacterDialog> registration;

}  // namespace
}  // namespace house
