/*
 * Turns requests for rooms, screens, dialogs and scenes into events on shared channels and calls
 * to SceneManager, with flags in Constants deciding which go out. Once the items are loaded in the
 * main scene, ActivateRoom opens the first room through LoadRoom and, for a pet that is awake,
 * later tries to offer the daily gift. Back key claims gather during a frame, and OnLateUpdate
 * settles them by running one action at most.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "customization/loaders/DynamicDecorChannels.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "framework/assets/AddressableManager.h"
#include "framework/assets/Dynamic2DController.h"
#include "framework/assets/Dynamic3DController.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/DynamicDialogController.h"
#include "framework/ui/MainGameplayChannels.h"
#include "house/pet/AnimationChannels.h"
#include "house/pet/CharacterChannels.h"
#include "house/tutorial/SpeachBubbleChannels.h"
#include "house/tutorial/TutorialChannels.h"
#include "progression/EnergyChannels.h"
#include "progression/ProgressChannels.h"

namespace framework {
namespace {

using house::AnimationChannels;
using house::CharacterChannels;

const ComponentRegistration<UIManager> registration;

constexpr int dailyGiftSession = 2;
constexpr float dailyGiftDelaySeconds = 0.5f;

// The scene is requested right after the fade begins, without waiting here for the music to end.
void FadeOutThemeAndSwitchTo(SceneReferenceId scene) {
    AudioManager::Instance()->PlayMusicFadeOut(Constants::currentMusicPlaying, 1, 1);
    SceneManager::Instance()->ActivateScene(scene);
}

void HideBubblesOf(ModelReferenceId model) {
    house::SpeachBubbleChannels::disableSingleBubbleEvent.Raise(model);
    if (model == ModelReferenceId::LivingroomModel && progression::ProgressChannels::timeMachineIsReady) {
        house::SpeachBubbleChannels::disableSingleBubbleEvent.Raise(ModelReferenceId::TimeMachineModel);
    }
}

void ShowRoomScreen(ModelReferenceId model, UserInterfaceReferenceId screen) {
    // The HUD subscribes as it is shown, so it is told the room afterwards.
    Dynamic2DController::activateUserInterfaceEvent.Raise(screen);
    MainGameplayChannels::activateMainGameplayUIEvent.Raise(model);
    if (model != ModelReferenceId::FoodShop && !Constants::isSleeping) {
        AnimationChannels::playInstantIdleEvent.Raise();
    }
}

// Does nothing while the pet is showing. A hidden pet is brought back in the bedroom even when
// asleep, but in other rooms only when awake. The reaction to new decor plays once, since the
// exchange clears its flag.
void BringBackHiddenPet() {
    if (CharacterChannels::CurrentCharacterState()) return;
    if (Constants::currentRoom == ModelReferenceId::BedroomModel)
        CharacterChannels::characterStateEvent.Raise(true);
    if (Constants::isSleeping) return;

    CharacterChannels::characterStateEvent.Raise(true);
    if (std::exchange(Constants::newRoomDecorUnlocked, false)) {
        AnimationChannels::playInteractiveAnimationEvent.Raise(AnimationsList::NewRoom);
        PlaySound(SoundList::CharacterAnimation_LookingLeftRight);
    }
}

// The pet is brought back first, and DecorUI then hides it again. Preparing any other screen lifts
// the block on clicking 3D objects.
void PrepareSceneFor(UserInterfaceReferenceId screen) {
    BringBackHiddenPet();
    const bool decorating = screen == UserInterfaceReferenceId::DecorUI;
    if (decorating && CharacterChannels::CurrentCharacterState())
        CharacterChannels::characterStateEvent.Raise(false);
    Constants::blockClickOn3DObjects = decorating;
    if (decorating) PlaySound(SoundList::UIClick_Decorate);
}

}  // namespace

void UIManager::Describe(Schema<UIManager>& schema) {
    schema.Operation("ActivateDialog", &UIManager::ActivateDialog);
    schema.Operation("ActivateUI", &UIManager::ActivateUI);
    schema.Operation("LoadMainScene", &UIManager::LoadMainScene);
    schema.Operation("LoadMiniGame", &UIManager::LoadMiniGame);
    schema.Operation("LoadPopIt", &UIManager::LoadPopIt);
}

void UIManager::OnWake() {
    Singleton::OnWake();
    // Read once: "Sleeping" is saved only on pause and quit, so later on it is out of date.
    Constants::isSleeping = PlayerPrefs::GetBool(SavedKeys::sleeping);
    Log::Error("Constants.isSleeping - {}", Constants::isSleeping ? "True" : "False");
    // The mere presence of the key ends the tutorial, whatever value is stored under it.
    Constants::tutorial = !PlayerPrefs::HasKey(SavedKeys::tutorialComplete);
    AddressableManager::itemsLoadedEvent.Add(this, &UIManager::ActivateRoom);
}

void UIManager::ActivateDialog(DialogReferenceId dialog) {
    DynamicDialogController::activateDialogEvent.Raise(dialog);
}

void UIManager::DeactivateDialog(DialogReferenceId dialog, DialogDeactivation dialogDeactivation,
                                 const Action& action) {
    DynamicDialogController::deactivateDialogEvent.Raise(dialog, dialogDeactivation, action);
}

void UIManager::ActivateUI(UserInterfaceReferenceId screen) {
    if (Constants::IsCharacterAvailableInScene()) PrepareSceneFor(screen);
    // With `fromWorld` set the screen is raised only in Swingfall. The preparation above does not
    // depend on this test.
    if (!Constants::fromWorld || Constants::IsSwingfall()) {
        Dynamic2DController::activateUserInterfaceEvent.Raise(screen);
    }
}

void UIManager::DeactivateAllUI() {
    Dynamic2DController::deactivateAllUserInterfaces.Raise();
}

void UIManager::ActivateModel(ModelReferenceId model) {
    Dynamic3DController::activate3DModelEvent.Raise(model);
}

void UIManager::LoadRoom(ModelReferenceId model, UserInterfaceReferenceId screen) {
    Constants::currentRoom = model;
    HideBubblesOf(model);
    ActivateModel(model);
    if (!Constants::isUsingSink && !Constants::isSleeping) Constants::characterSetupEvent.Raise(model);
    if (model == ModelReferenceId::LivingroomModel) {
        PlaySound(SoundList::Time_Machine_Loop);
    } else {
        StopSound(SoundList::Time_Machine_Loop);
    }

    // The order of the branches decides. A replay from the settings sets both tutorial flags and
    // so takes the first one. If only `tutorialFromSettings` is still set, the return also skips
    // the energy check below.
    if (Constants::tutorial) {
        ShowTutorialFor(model);
    } else if (Constants::fromWorld) {
        DeactivateAllUI();
    } else if (Constants::tutorialFromSettings) {
        return;
    } else {
        ShowRoomScreen(model, screen);
    }
    progression::EnergyChannels::checkEnergyEvent.Raise();
}

void UIManager::ShowTutorialFor(ModelReferenceId model) {
    // Showing the screen again would hide the pointer and the skip button that the room has just shown.
    if (!std::exchange(tutorialUIActive, true)) {
        Dynamic2DController::activateUserInterfaceEvent.Raise(UserInterfaceReferenceId::MainTutorialUI);
    }
    house::TutorialChannels::setTutorialForRoomEvent.Raise(model);
}

void UIManager::LoadDecorForRoom(RoomReferenceID room, EditableAssetReferenceID asset, int index) {
    customization::DynamicDecorChannels::activate3DModelEvent.Raise({room, asset, index});
}

void UIManager::LoadMainScene() {
    Constants::tm_ropeIsCut = false;
    Constants::selectedWorld = WorldRefId::NoWorld;
    if (!Constants::isSleeping) Constants::inBed = false;
    // Lets the next tutorial room show its screen again after the scene has loaded.
    tutorialUIActive = false;
    SceneManager::Instance()->ActivateScene(SceneReferenceId::Main_Scene);
}

void UIManager::LoadSwingfall_MiniGame() {
    SceneManager::Instance()->ActivateScene(SceneReferenceId::Swingfall_Scene);
}

void UIManager::LoadWorld(SceneReferenceId scene) {
    FadeOutThemeAndSwitchTo(scene);
}

void UIManager::LoadTrophyScene() {
    Constants::selectedWorld = WorldRefId::NoWorld;
    FadeOutThemeAndSwitchTo(SceneReferenceId::TrophyRoom_Scene);
}

void UIManager::LoadPopIt() {
    FadeOutThemeAndSwitchTo(SceneReferenceId::PopIt_Scene);
}

// Stops the sounds that belong to the house before leaving it: the time machine's loop and, while
// the pet sleeps, the night sound. ActivateRoom sets `wakeUpCharacter` again on the return.
void UIManager::LoadMiniGame(SceneReferenceId scene) {
    wakeUpCharacter = false;
    PlaySound(SoundList::UIClick_General);
    StopSound(SoundList::Time_Machine_Loop);
    if (Constants::isSleeping) StopSound(SoundList::Night_Click);
    FadeOutThemeAndSwitchTo(scene);
}

void UIManager::LoadWorldSelectionScene() {
    Constants::selectedWorld = WorldRefId::NoWorld;
    FadeOutThemeAndSwitchTo(SceneReferenceId::WorldSelection_Scene);
}

void UIManager::ActivateRoom() {
    if (!SceneManager::IsActive(SceneReferenceId::Main_Scene)) return;
    // Read once before LoadRoom raises its events, so that the room and the gift are decided by
    // the same value.
    const bool asleep = Constants::isSleeping;
    LoadRoom(asleep ? ModelReferenceId::BedroomModel : ModelReferenceId::LivingroomModel,
             UserInterfaceReferenceId::MainGameplayUI);
    wakeUpCharacter = true;
    if (!asleep) CallAfter(dailyGiftDelaySeconds, [this] { ActivateDialogOnStart(); });
}

// An open dialog puts the gift off by another half second each time, while the other checks end
// the attempt until ActivateRoom starts a new one. If a dialog closes 1.2 seconds after the room
// opened, the tries at 0.5 and 1.0 find it open and the one at about 1.5 shows the gift.
void UIManager::ActivateDialogOnStart() {
    if (Constants::currentSession != dailyGiftSession || rewardsDialogShown) return;
    // Leaving the house puts the gift off until the next return.
    if (!SceneManager::IsActive(SceneReferenceId::Main_Scene) || SceneManager::Instance()->IsSwitching())
        return;
    if (Constants::dialogActive) {
        CallAfter(dailyGiftDelaySeconds, [this] { ActivateDialogOnStart(); });
        return;
    }
    rewardsDialogShown = true;
    ActivateDialog(DialogReferenceId::DailyRewardDialog);
}

void UIManager::CheckBackButtonPress(Component* asker, Action action) {
    // A claim is kept only in the frame of the press, so asking in each update does not make the
    // list grow.
    if (Input::KeyWentDown(Key::Back)) backKeyClaims.push_back({asker, std::move(action)});
}

bool UIManager::AllowQuit() const {
    return SceneManager::IsActive(SceneReferenceId::Main_Scene) && !Constants::dialogActive &&
           !Constants::IsUsingFeature();
}

void UIManager::OnLateUpdate() {
    // The list is emptied before the early return, so that claims made while the loader is open
    // are not acted on in a later frame. An action that asks again also adds to a fresh list, not
    // to the one in use.
    std::vector<BackKeyClaim> claims = std::exchange(backKeyClaims, {});
    if (!Input::KeyWentDown(Key::Back) || AddressableManager::IsLoaderOpen()) return;

    const Handle<DynamicDialogController> host = FindComponent<DynamicDialogController>();
    const bool covered = host && host->CoversScene();
    // An asker may have gone or been disabled since it asked, and its action must not run then.
    // Under a covering dialog, claims from outside the open dialogs are dropped as well.
    std::erase_if(claims, [&](const BackKeyClaim& claim) {
        if (!claim.asker || !claim.asker->IsActiveAndEnabled()) return true;
        return covered && !host->IsInOpenDialog(claim.asker->Owner());
    });
    // Claims stand in the order they were made. If a room object asks first and a screen second,
    // the screen's action runs; with no screen among them, the first claim wins.
    const auto screen = std::ranges::find_if(claims, [](const BackKeyClaim& claim) {
        return static_cast<bool>(claim.asker->Owner().GetInParents<Overlay>());
    });

    if (!claims.empty()) {
        (screen != claims.end() ? *screen : claims.front()).action();
    } else if (!covered) {
        // Reached only when no claim is left and nothing covers the scene, so a covering dialog
        // without a claim of its own also holds back the quit question.
        BackButtonPressed();
    }
}

void UIManager::BackButtonPressed() {
    if (AllowQuit()) ActivateDialog(DialogReferenceId::QuitGameDialog);
}

}  // namespace framework
