/*
 * Forwards a dialog's close requests and back key to the UI manager, naming the dialog by the id
 * given to the constructor.
 */
#include "framework/ui/Dialog.h"

#include "engine/animation/Animator.h"

namespace framework {

void Dialog::CloseAtOnce() const {
    UIManager::Instance()->DeactivateDialog(id, DialogDeactivation::Instant);
}

void Dialog::CloseAnimated(Animator& animator, const UIManager::Action& action) const {
    // Set before the delayed deactivation, whose wait gives the animation time to play.
    animator.SetBool("DialogClose", true);
    UIManager::Instance()->DeactivateDialog(id, DialogDeactivation::WithDelay, action);
}

void Dialog::OnUpdate() {
    UIManager::Instance()->CheckBackButtonPress(this, &Dialog::OnBackKey);
}

}  // namespace framework
