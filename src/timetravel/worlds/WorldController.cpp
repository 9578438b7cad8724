/*
 * Turns taps on a world's props into performances by the pet, and decides when the special one
 * costs a video. A tap passes from the raycast to ClickedOn3DObject, which looks its name up in
 * the script; Perform then starts the animation, the effect and the sound. From there WorldItems'
 * sequence takes over, ends the performance and records the item. Both halves share the busy
 * state, which keeps a second performance from starting over the first.
 */
#include "timetravel/worlds/WorldController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/ui/UIManager.h"
#include "house/pet/AnimationManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GameAds.h"
#include "timetravel/worlds/ShelvesController.h"

namespace timetravel {
namespace {

using services::AdsManager;
using services::GameAds;

// Once Constants::videoWatchedInWorld is set, no video is on offer until WorldItems clears it at
// the end of the visit.
bool VideoIsOnOffer() {
    const Handle<AdsManager> ads = AdsManager::Instance();
    return !Constants::videoWatchedInWorld && ads && ads->IsAdLoaded(GameAds::RewardedSpecAnimations());
}

}  // namespace

void WorldController::Describe(Schema<WorldController>& schema) {
    schema.Inherit<WorldItems>();
    schema.Required("mainCameraRef", &WorldController::mainCameraRef);
}

void WorldController::OnEnable() {
    // The base comes first: on a fresh visit it deletes the saved tasks before SetWorldItems adds
    // LoadProgress as a listener.
    WorldItems::OnEnable();
    RaycastFunctions::RegisterRaycasting(this, &WorldController::RaycastFunction_OnRaycastHit, mainCameraRef);
    SetWorldItems();
    SetRewardedVideoObject();
    cancelAnimationAndReturnToIdleEvent.Add(this, [this] { CancelWorldAnimationAndReturnToIdle(); });
    specAnimationVideoWatchedEvent.Add(this, &WorldController::VideoWatchedRewardUser);
}

void WorldController::OnFirstFrame() {
    if (const auto audio = AudioManager::Instance()) audio->PlayMusic(script.theme);
}

void WorldController::OnDisable() {
    WorldItems::OnDisable();
    if (const auto audio = AudioManager::Current()) audio->PlayMusicFadeOut(script.theme, 1, 1);
    RaycastFunctions::UnregisterRaycasting(this);
    cancelAnimationAndReturnToIdleEvent.Remove(this);
    specAnimationVideoWatchedEvent.Remove(this);
}

void WorldController::RaycastFunction_OnRaycastHit(RaycastData tap) {
    if (tap.raycastHitName && !IsBusy()) ClickedOn3DObject(*tap.raycastHitName);
}

void WorldController::ClickedOn3DObject(const Object& tapped) {
    const auto* const plain = std::ranges::find(script.plain, tapped.name, &Performance::itemName);
    if (plain != script.plain.end()) {
        Perform(*plain);
    } else if (tapped.name == script.special.itemName) {
        PlaySpecialAnimation();
    } else if (tapped.name == candyName) {
        LeaveForRopeGame();
    } else {
        // A tap on anything else leaves the hand pointer showing.
        return;
    }
    HideHandPointer();
}

void WorldController::Perform(const Performance& performance) {
    house::AnimationManager& pet = *house::AnimationManager::_instance;
    // The shelves go out here and come back when WaitForWorldAnimation or a cancel raises the same
    // event with true.
    ShelvesController::setShelvesStateEvent.Raise(false);
    pet.PlayInteractiveAnimation(performance.animation);
    pet.characterAnimator->SetTrigger("WorldItemTrigger");
    WorldVFXChannels::enableVFXEvent.Raise(performance.effect);
    Start(WaitForWorldAnimation(std::string(performance.stateName), std::string(performance.itemName)));
    PlaySound(performance.sound);
}

void WorldController::LeaveForRopeGame() {
    // Marks the visit as ending first, so that a press on close is ignored and can't load the main
    // scene as well.
    BeginEnding();
    ShelvesController::setShelvesStateEvent.Raise(false);
    UIManager::Instance()->LoadSwingfall_MiniGame();
}

void WorldController::HideHandPointer() {
    if (handPointer) handPointer->Owner().SetActive(false);
}

void WorldController::SetRewardedVideoObject() {
    isAdPreloaded = VideoIsOnOffer();
    rwAdObject->SetActive(isAdPreloaded);
}

void WorldController::PlaySpecialAnimation() {
    // The offer is checked again because it may have gone since the world opened. In that case the
    // pet performs at once, without a video.
    if (isAdPreloaded && VideoIsOnOffer()) {
        AdsManager::Instance()->ShowAd(GameAds::RewardedSpecAnimations());
    } else {
        VideoWatchedRewardUser();
    }
}

// Reached after a video or directly from PlaySpecialAnimation. Even if the pet is busy and the
// performance is skipped, the offer is used up, and later taps on the special prop need no video.
void WorldController::VideoWatchedRewardUser() {
    if (!IsBusy()) Perform(script.special);
    rwAdObject->SetActive(false);
    Constants::videoWatchedInWorld = true;
}

}  // namespace timetravel
