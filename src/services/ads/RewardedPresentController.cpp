/*
 * Shows or hides a room's gift box and turns a tap on it into the offer of a video. Enabling the
 * component subscribes it to both channels, registers the tap test and requests the ad; disabling
 * undoes the subscriptions and the tap test. The watched event then swaps the offer for the
 * rewards dialog.
 */
#include "services/ads/RewardedPresentController.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Camera.h"
#include "framework/core/Constants.h"
#include "framework/input/RaycastFunctions.h"
#include "framework/ui/UIManager.h"
#include "services/ads/AdsManager.h"

namespace services {
namespace {

const ComponentRegistration<RewardedPresentController> registration;

constexpr std::string_view presentObjName = "PresentAd";

void ClickedOn3DObject(const RaycastData& tap) {
    // The tapped object is recognised by its name alone, so renaming it in the scene would leave
    // the box deaf to taps.
    if (tap.raycastHitName && tap.raycastHitName->name == presentObjName)
        UIManager::Instance()->ActivateDialog(DialogReferenceId::WatchVideoDialog);
}

void VideoWatchedRewardUser() {
    UIManager::Instance()->DeactivateDialog(DialogReferenceId::WatchVideoDialog, DialogDeactivation::Instant);
    UIManager::Instance()->ActivateDialog(DialogReferenceId::RewardsDialog);
}

}  // namespace

void RewardedPresentController::Describe(Schema<RewardedPresentController>& schema) {
    schema.Required("mainCameraRef", &RewardedPresentController::mainCameraRef);
    schema.Required("presentObj", &RewardedPresentController::presentObj);
}

void RewardedPresentController::SetRewardedPresent(bool state) {
    if (Constants::tutorial) return;
    // Hiding needs no ad. A request to show that comes before the ad has loaded is dropped, not
    // remembered, so the caller has to ask again.
    if (!state || AdsManager::Instance()->IsAdLoaded(GameAds::RewardedPresent()))
        presentObj->SetActive(state);
}

void RewardedPresentController::OnEnable() {
    presentVideoWatchedEvent.Add(this, VideoWatchedRewardUser);
    setRewardedPresentEvent.Add(this, &RewardedPresentController::SetRewardedPresent);
    RaycastFunctions::RegisterRaycasting(this, ClickedOn3DObject, mainCameraRef->Get<Camera>());
    AdsManager::Instance()->LoadAd(GameAds::RewardedPresent());
}

void RewardedPresentController::OnDisable() {
    presentVideoWatchedEvent.Remove(this);
    setRewardedPresentEvent.Remove(this);
    RaycastFunctions::UnregisterRaycasting(this);
}

}  // namespace services
