/*
 * A dialog whose two operations are registered by name: one asks for the gift box's video, the
 * other plays the closing animation. The back key takes the same way out as the close operation.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/ui/Dialog.h"
#include "services/ads/AdsManager.h"

namespace services {

/// Offers the gift box's video. The RewardedPresentController closes it when the video has been watched.
class WatchVideoDialog : public Dialog {
public:
    WatchVideoDialog() : Dialog(DialogReferenceId::WatchVideoDialog) {}

    static void Describe(Schema<WatchVideoDialog>& schema) {
        schema.Required("dialogAnim", &WatchVideoDialog::dialogAnim);
        schema.Operation("WatchVideoToOpenPresent", &WatchVideoDialog::WatchVideoToOpenPresent);
        schema.Operation("CloseDialog", &WatchVideoDialog::CloseDialog);
    }

private:
    void OnBackKey() override { CloseDialog(); }

    // Does not close the dialog itself. That is left to the watched event, so merely asking for
    // the video leaves the offer open.
    void WatchVideoToOpenPresent() { AdsManager::Instance()->ShowAd(GameAds::RewardedPresent()); }
    void CloseDialog() { CloseAnimated(*dialogAnim); }

    Handle<Animator> dialogAnim;
};

namespace {

const ComponentRegistration<WatchVideoDialog> registration;

}  // namespace
}  // namespace services
