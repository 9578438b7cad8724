/*
 * Turns taps in the living room into scene changes, and ends the candy sequence by pulling the pet
 * into the time machine. A hit from RaycastFunctions is dropped if it landed on the UI, then
 * sorted by the name of the object it struck. The door leads to OpenTrophyRoom, which runs the
 * camera glide both ways and keeps it in one handle, so that Back can turn it round halfway. The
 * pull comes in through pullCharacterEvent instead, and waits on the pet's animator before the
 * scene changes.
 */
#include "house/livingroom/LivingroomController.h"

#include <utility>

#include "customization/decor/RoomDecorChannels.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/scenes/ObjectAnimations.h"
#include "framework/ui/UIManager.h"
#include "house/pet/AnimationManager.h"
#include "house/pet/CharacterChannels.h"
#include "progression/EnergyManager.h"
#include "services/ads/AdsManager.h"

namespace house {
namespace {

const ComponentRegistration<LivingroomController> registration;

constexpr float glideSeconds = 0.5f;
constexpr std::string_view pullState = "65_Timemachine_End";
/// The pet has vanished into the machine this long before its clip ends.
constexpr float pullTailSeconds = 1;

// AnimationManager must have been built before this is called, for its OnBuilt sets both handles
// used here.
Animator& PetAnimator() {
    return *AnimationManager::_instance->characterAnimator;
}

// With the pet asleep, a tap opens the dialog and changes nothing else.
void ClickedOnTimeMachine() {
    if (Constants::isSleeping) {
        UIManager::Instance()->ActivateDialog(DialogReferenceId::WakeUpCharacterDialog);
        return;
    }
    PlaySound(SoundList::Click_Time_Machine);
    StopSound(SoundList::Time_Machine_Loop);
    UIManager::Instance()->LoadWorldSelectionScene();
    Constants::playedVideoGame = true;
    Constants::timeSinceMiniGameStart = Time::Now();
}

void ClickedOnPopIt() {
    StopSound(SoundList::Time_Machine_Loop);
    UIManager::Instance()->LoadPopIt();
}

void ReadDevelopmentKeys() {
    using services::AdsManager, services::GameAds;
    if (Input::KeyWentUp(Key::H)) {
        AdsManager::Instance()->HideBannerAd(GameAds::BannerGameplay());
    } else if (Input::KeyWentUp(Key::S)) {
        AdsManager::Instance()->ShowAd(GameAds::BannerGameplay());
    }
}

}  // namespace

void LivingroomController::Describe(Schema<LivingroomController>& schema) {
    schema.Required("mainCameraRef", &LivingroomController::mainCameraRef);
    schema.Required("trophyRoomCameraRef", &LivingroomController::trophyRoomCameraRef);
    schema.Required("transitionImage", &LivingroomController::transitionImage);
    schema.Operation("WaitForCandy", &LivingroomController::WaitForCandy);
    schema.Operation("StopWaitingForCandy", &LivingroomController::StopWaitingForCandy);
}

// The room wakes once each time the main scene comes up, and by then the trip to a world is over.
void LivingroomController::OnWake() {
    // While this is set, ClickedOn3DObject ignores every tap.
    Constants::worldFinishedCollectCandy = false;
}

void LivingroomController::OnEnable() {
    StopAllSounds();
    RaycastFunctions::RegisterRaycasting(this, &LivingroomController::RaycastFunction_OnRaycastHit,
                                         mainCameraRef->Get<Camera>());
    pullCharacterEvent.Add(this, &LivingroomController::StartLoadingWorldSelection);
    customization::RoomDecorChannels::ApplySavedDecor(RoomReferenceID::Livingroom);

    // A sleeping pet is hidden here; CharacterController may then show its sleep effect if the
    // room is not the bedroom.
    if (Constants::isSleeping) CharacterChannels::characterStateEvent.Raise(false);
    progression::EnergyManager::Instance()->SetAmbientLight(!Constants::isSleeping);
}

void LivingroomController::OnUpdate() {
    // Back matters just on the way in: once that glide is over the trophy scene is loading, and a
    // glide back has already cleared trophyRoomActive.
    if (trophyRoomActive && glide.IsRunning()) {
        UIManager::Instance()->CheckBackButtonPress(this, [this] { OpenTrophyRoom(false); });
    }
    ReadDevelopmentKeys();
}

void LivingroomController::OnDisable() {
    RaycastFunctions::UnregisterRaycasting(this);
    pullCharacterEvent.Clear();
}

void LivingroomController::RaycastFunction_OnRaycastHit(RaycastData data) {
    if (data.raycastHitName && !RaycastFunctions::IsPointerOnUI()) ClickedOn3DObject(*data.raycastHitName);
}

void LivingroomController::ClickedOn3DObject(const Object& object) {
    if (Constants::tutorial || Constants::worldFinishedCollectCandy) return;
    // These are the names of the scene's objects, so renaming one there cuts off its tap.
    if (object.name == "LivingroomDoor") ClickedOnDoor(object);
    if (object.name == "TimeMachine") ClickedOnTimeMachine();
    if (object.name == "PopIt") ClickedOnPopIt();
}

void LivingroomController::ClickedOnDoor(const Object& door) {
    if (Constants::blockForSoftLunch) {
        UIManager::Instance()->ActivateDialog(DialogReferenceId::ComingSoonDialog);
        return;
    }
    // OpenTrophyRoom dereferences this handle, so it is stored first; the way back uses the same
    // door.
    doorAnimator = door.Get<Animator>();
    if (!trophyRoomActive) OpenTrophyRoom(true);
}

void LivingroomController::OpenTrophyRoom(bool state) {
    // A glide that is turned round must still end where the first one began.
    if (state && !glide.IsRunning()) cameraStart = Viewpoint::Of(*mainCameraRef);
    trophyRoomActive = state;
    glide.Stop();
    glide = Start(state ? GlideIntoTrophyRoom() : GlideBack());
    ObjectAnimations::PlayDoorAnimation(*doorAnimator, Constants::currentLivingroomWallDecorIndex, state);

    PlaySound(SoundList::Trophy_Room_Enter);
    if (state) {
        StopSound(SoundList::Time_Machine_Loop);
    } else {
        PlaySound(SoundList::Time_Machine_Loop);
    }
}

Sequence LivingroomController::GlideIntoTrophyRoom() {
    transitionImage->color.a = 0;
    transitionImage->Owner().SetActive(true);
    UIManager::Instance()->DeactivateAllUI();
    // The camera takes the trophy view's position but keeps its starting rotation, so the move
    // ends without a turn. The scene loads once the image is opaque.
    co_await GlideAndFade({trophyRoomCameraRef->Position(), cameraStart.rotation}, 1);
    UIManager::Instance()->LoadTrophyScene();
}

Sequence LivingroomController::GlideBack() {
    co_await GlideAndFade(cameraStart, 0);
    transitionImage->Owner().SetActive(false);
    UIManager::Instance()->ActivateUI(UserInterfaceReferenceId::MainGameplayUI);
}

// The fade begins at the image's present alpha, so a way back begun early does not jump. With
// alpha at 0.4 and an end of 0, a share of 0.5 gives 0.2.
Sequence LivingroomController::GlideAndFade(Viewpoint to, float endAlpha) {
    const float startAlpha = transitionImage->color.a;
    return CameraGlide({{mainCameraRef, to}}, glideSeconds, [this, startAlpha, endAlpha](float share) {
        transitionImage->color.a = Lerp(startAlpha, endAlpha, share);
    });
}

void LivingroomController::WaitForCandy() {
    PetAnimator().SetBool("IsWaitingForCandy", true);
    PetAnimator().SetTrigger("TimeMachineStart");
    // This also cancels a pending return to idle, which would otherwise interrupt the begging.
    AnimationManager::_instance->PlayInteractiveAnimation(AnimationsList::TimeMachineStart);
}

void LivingroomController::StopWaitingForCandy() {
    PetAnimator().SetBool("IsWaitingForCandy", false);
    AnimationManager::_instance->PlayIdle();
}

void LivingroomController::StartLoadingWorldSelection() {
    // The flag is set and its old value read in one step, so a second event returns here.
    if (std::exchange(openWorldSelection, true)) return;
    Start(LoadWorldSelection());
    PlaySound(SoundList::CharacterAnimation_TimeMachinePull);
}

Sequence LivingroomController::LoadWorldSelection() {
    AnimationManager::_instance->PlayInteractiveAnimation(AnimationsList::TimeMachineEnd);
    // Writing a new number does not change the animator's state at once, and StateLength must be
    // that of the pull clip, so the state is awaited first. A 4-second clip is then waited on for
    // 3 seconds.
    co_await PetAnimator().UntilInState(std::string(pullState));
    co_await Seconds(PetAnimator().StateLength() - pullTailSeconds);

    StopSound(SoundList::Time_Machine_Loop);
    CharacterChannels::characterStateEvent.Raise(false);
    Constants::blockClickOn3DObjects = false;
    Constants::allowPettingTutorial = true;
    UIManager::Instance()->LoadWorldSelectionScene();
}

}  // namespace house
