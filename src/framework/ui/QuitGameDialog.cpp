/*
 * Confirms a wish to leave: the quit button plays a click and asks the device to end the game,
 * while the close button and the back key share one animated way out. The buttons reach their
 * methods by the names bound in Describe.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/Dialog.h"
#include "platform/Device.h"

namespace framework {

/// Asks whether the player really wants to leave the game.
class QuitGameDialog : public Dialog {
public:
    QuitGameDialog() : Dialog(DialogReferenceId::QuitGameDialog) {}

    static void Describe(Schema<QuitGameDialog>& schema) {
        schema.Required("dialogAnimator", &QuitGameDialog::dialogAnimator);
        schema.Operation("QuitGameButtonClicked", &QuitGameDialog::QuitGameButtonClicked);
        schema.Operation("CloseButtonClicked", &QuitGameDialog::CloseButtonClicked);
    }

private:
    void OnBackKey() override { CloseButtonClicked(); }

    void QuitGameButtonClicked() {
        PlaySound(SoundList::UIClick_General);
        platform::Device::Current().RequestQuit();
    }

    void CloseButtonClicked() { CloseAnimated(*dialogAnimator); }

    // Required by the schema, as CloseButtonClicked dereferences it without a check.
    Handle<Animator> dialogAnimator;
};

namespace {

const ComponentRegistration<QuitGameDialog> registration;

}  // namespace
}  // namespace framework
