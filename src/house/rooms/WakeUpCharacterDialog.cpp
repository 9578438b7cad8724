/*
 * The timer, the back button and the CloseDialog operation all lead to CloseDialog, which starts
 * the closing animation and has the UIManager deactivate the dialog after a delay.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/ui/UIManager.h"

namespace house {

/// Says for a moment that the pet must be woken before it can travel.
class WakeUpCharacterDialog : public Component {
public:
    static void Describe(Schema<WakeUpCharacterDialog>& schema) {
        schema.Operation("CloseDialog", &WakeUpCharacterDialog::CloseDialog);
    }

private:
    static constexpr float shownSeconds = 2;

    void OnEnable() override {
        CallAfter(shownSeconds, [this] { CloseDialog(); });
    }

    void OnUpdate() override {
        UIManager::Instance()->CheckBackButtonPress(this, &WakeUpCharacterDialog::CloseDialog);
    }

    // Drops a timer still running when the dialog is disabled another way, so it cannot cut the
    // next showing short.
    void OnDisable() override { CancelAllCalls(); }

    void CloseDialog() {
        // After an early close the pending timer would otherwise close the dialog a second time.
        CancelAllCalls();
        Owner().Get<Animator>()->SetBool("DialogClose", true);
        UIManager::Instance()->DeactivateDialog(DialogReferenceId::WakeUpCharacterDialog,
                                                DialogDeactivation::WithDelay);
    }
};

namespace {

const ComponentRegistration<WakeUpCharacterDialog> registration;

}  // namespace
}  // namespace house
