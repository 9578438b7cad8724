/*
 * Holds two dialogs that differ in what they offer but leave the screen by the same helper. In
 * both, the close button's operation and the back key reach one closing method, which starts the
 * animation and asks for a delayed deactivation.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/ui/UIManager.h"
#include "services/ads/AdsManager.h"

namespace services {
namespace {

// The delay leaves the closing animation time to play; an instant deactivation would cut it short.
void Close(DialogReferenceId dialog, Animator& animator) {
    animator.SetBool("DialogClose", true);
    UIManager::Instance()->DeactivateDialog(dialog, DialogDeactivation::WithDelay);
}

/// Offers the gift box's video. The RewardedPresentController closes it when the video has been watched.
class WatchVideoDialog : public Component {
public:
    static void Describe(Schema<WatchVideoDialog>& schema) {
        schema.Required("dialogAnim", &WatchVideoDialog::dialogAnim);
        schema.Operation("WatchVideoToOpenPresent", &WatchVideoDialog::WatchVideoToOpenPresent);
        schema.Operation("CloseDialog", &WatchVideoDialog::CloseDialog);
    }

private:
    void OnUpdate() override {
        // Asked on every update, so that the back key closes the dialog just as its button does.
        UIManager::Instance()->CheckBackButtonPress(this, &WatchVideoDialog::CloseDialog);
    }

    // Leaves the dialog open, so if no ad is ready the offer stays on screen and can be tried
    // again.
    void WatchVideoToOpenPresent() { AdsManager::Instance()->ShowAd(GameAds::RewardedPresent()); }
    void CloseDialog() { Close(DialogReferenceId::WatchVideoDialog, *dialogAnim); }

    Handle<Animator> dialogAnim;
};

/// Opened by whatever needs the network and finds none.
class NoInternetDialog : public Component {
public:
    static void Describe(Schema<NoInternetDialog>& schema) {
        schema.Required("dialogAnimator", &NoInternetDialog::dialogAnimator);
        schema.Operation("CloseButtonClicked", &NoInternetDialog::CloseButtonClicked);
    }

private:
    void OnUpdate() override {
        UIManager::Instance()->CheckBackButtonPress(this, &NoInternetDialog::CloseButtonClicked);
    }

    void CloseButtonClicked() { Close(DialogReferenceId::NoInternetDialog, *dialogAnimator); }

    Handle<Animator> dialogAnimator;
};

const ComponentRegistration<WatchVideoDialog> watchVideoRegistration;
const ComponentRegistration<NoInternetDialog> noInternetRegistration;

}  // namespace
}  // namespace services
