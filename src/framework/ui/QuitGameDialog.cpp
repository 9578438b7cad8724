#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "platform/Device.h"

namespace framework {

/// Asks whether the player really wants to leave the game.
class QuitGameDialog : public Component {
public:
    static void Describe(Schema<QuitGameDialog>& schema) {
        schema.Required("dialogAnimator", &QuitGameDialog::dialogAnimator);
        schema.Operation("QuitGameButtonClicked", &QuitGameDialog::QuitGameButtonClicked);
        schema.Operation("CloseButtonClicked", &QuitGameDialog::CloseButtonClicked);
    }

private:
    void OnUpdate() override {
        UIManager::Instance()->CheckBackButtonPress(this, &QuitGameDialog::CloseButtonClicked);
    }

    void QuitGameButtonClicked() {
        AudioManager::Instance()->PlaySound(SoundList::UIClick_General);
        platform::Device::Current().RequestQuit();
    }

    void CloseButtonClicked() {
        dialogAnimator->SetBool("DialogClose", true);
        UIManager::Instance()->DeactivateDialog(DialogReferenceId::QuitGameDialog,
                                                DialogDeactivation::WithDelay);
    }

    Handle<Animator> dialogAnimator;
};

namespace {

const ComponentRegistration<QuitGameDialog> registration;

}  // namespace
}  // namespace framework
