/*
 * Defines a dialog that closes with an animation, by its button or the back key alike, and
 * registers it as a component.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/ui/Dialog.h"

namespace services {

/// Opened by whatever needs the network and finds none.
class NoInternetDialog : public Dialog {
public:
    NoInternetDialog() : Dialog(DialogReferenceId::NoInternetDialog) {}

    static void Describe(Schema<NoInternetDialog>& schema) {
        schema.Required("dialogAnimator", &NoInternetDialog::dialogAnimator);
        schema.Operation("CloseButtonClicked", &NoInternetDialog::CloseButtonClicked);
    }

private:
    void OnBackKey() override { CloseButtonClicked(); }

    // The animator is dereferenced without a check, so it must be set before the dialog can close.
    void CloseButtonClicked() { CloseAnimated(*dialogAnimator); }

    Handle<Animator> dialogAnimator;
};

namespace {

// Nothing refers to this object by name; constructing it during static initialisation is its whole
// use.
const ComponentRegistration<NoInternetDialog> registration;

}  // namespace
}  // namespace services
