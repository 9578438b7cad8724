/*
 * Shows and hides the parts of the room HUD in answer to static channels. Enabling connects the
 * handlers and disabling drops them, so an event raised while the HUD is disabled changes nothing
 * here. The handlers work out what is visible from the event's value, some of them together with
 * flags in Constants. The tutorial pointers run beside this in a sequence that starts on enabling
 * and records in PlayerPrefs what has been shown.
 */
#include "framework/ui/MainGameplayUI.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "framework/ui/CoinReward.h"
#include "timetravel/timemachine/CandyAndTimeMachineChannels.h"

namespace framework {
namespace {

using timetravel::CandyAndTimeMachineChannels;

const ComponentRegistration<MainGameplayUI> registration;

constexpr std::string_view decorPointerKey = "DecorButtonTutorial";
constexpr std::string_view done = "done";
constexpr int bedroomPointerId = 14;
constexpr int decorPointerId = 18;

// The key is saved as soon as the pointer appears, whether or not the player follows it, so the
// sequence doesn't offer it again.
void ShowPointer(Animator& pointer, int pointerId, std::string_view key) {
    pointer.Owner().SetActive(true);
    pointer.SetInt("PointerID", pointerId);
    PlayerPrefs::SetString(key, done);
}

}  // namespace

void MainGameplayUI::Describe(Schema<MainGameplayUI>& schema) {
    schema.Required("kitchenHolder", &MainGameplayUI::kitchenHolder);
    schema.Required("bathtubHolder", &MainGameplayUI::bathtubHolder);
    schema.Required("settingButton", &MainGameplayUI::settingButton);
    schema.Required("closeButton", &MainGameplayUI::closeButton);
    schema.Required("decorButton", &MainGameplayUI::decorButton);
    schema.Required("miniGamesButton", &MainGameplayUI::miniGamesButton);
    schema.Required("lightSwitchButton", &MainGameplayUI::lightSwitchButton);
    schema.Required("coinReward", &MainGameplayUI::coinReward);
    schema.Required("bedroomButtonPointer", &MainGameplayUI::bedroomButtonPointer);
    schema.Required("decorHandPointer", &MainGameplayUI::decorHandPointer);
    schema.Field("mainButtonGraphics", &MainGameplayUI::mainButtonGraphics);
}

void MainGameplayUI::OnEnable() {
    activateMainGameplayUIEvent.Add(this, &MainGameplayUI::ActivateUIHolder);
    setMainUIButtonStateEvent.Add(this, &MainGameplayUI::SetUIButtonState);
    setFeatureUIEvent.Add(this, &MainGameplayUI::SetMainUIHolderForFeature);
    rewardUserWithCoinsEvent.Add(this, &MainGameplayUI::RewardUserWithCoins);
    disableAllHandPointersEvent.Add(this, &MainGameplayUI::DisableAllHandpointers);

    // A saved key means the decor pointer was shown before this enabling, so the hint is put away
    // and the tutorial phase ends. This must come before the check below, or the sequence would
    // start again.
    if (PlayerPrefs::HasKey(decorPointerKey)) {
        decorHandPointer->Owner().SetActive(false);
        Constants::tutorial_secondTimeMainRoom = false;
    }
    if (Constants::tutorial_secondTimeMainRoom) Start(ShowSugestivePointer());
}

void MainGameplayUI::OnDisable() {
    activateMainGameplayUIEvent.Clear();
    setMainUIButtonStateEvent.Clear();
    setFeatureUIEvent.Clear();
    rewardUserWithCoinsEvent.Clear();
    disableAllHandPointersEvent.Clear();
}

void MainGameplayUI::ActivateUIHolder(ModelReferenceId room) {
    kitchenHolder->SetActive(room == ModelReferenceId::KitchenModel);
    if (room != ModelReferenceId::Egypt) SetMainButtonGraphicState(room);
}

void MainGameplayUI::SetMainButtonGraphicState(ModelReferenceId room) {
    // Reaching the bedroom fulfils the hint, even if its pointer hasn't been shown yet; saving the
    // key keeps the sequence from showing it later.
    if (room == ModelReferenceId::BedroomModel && Constants::tutorial_secondTimeMainRoom) {
        bedroomButtonPointer->Owner().SetActive(false);
        PlayerPrefs::SetString(SavedKeys::bedroomButtonTutorial, done);
    }
    for (const MainButtonGraphic& button : mainButtonGraphics) button.SetCurrent(button.referenceId == room);
}

// Any value but Settings and Close hides all five buttons. Close while in bed gives the close
// button, the light switch and the mini games; elsewhere it gives the close button alone.
void MainGameplayUI::SetUIButtonState(MainUIButton buttons) {
    const bool inRoomView = buttons == MainUIButton::Settings;
    const bool inFeatureView = buttons == MainUIButton::Close;
    const bool inBedView = inFeatureView && Constants::inBed;
    settingButton->SetActive(inRoomView);
    decorButton->SetActive(inRoomView);
    closeButton->SetActive(inFeatureView);
    lightSwitchButton->SetActive(inBedView);
    miniGamesButton->SetActive(inRoomView || inBedView);
}

// Any feature other than the bathtub hides the holder, and during the tutorial it stays hidden for
// the bathtub too.
void MainGameplayUI::SetMainUIHolderForFeature(FeatureReferenceId feature) {
    bathtubHolder->SetActive(feature == FeatureReferenceId::Bathtub && !Constants::tutorial);
}

void MainGameplayUI::RewardUserWithCoins() {
    coinReward->Pay();
}

Sequence MainGameplayUI::ShowSugestivePointer() {
    co_await Until([] { return CandyAndTimeMachineChannels::mainUIEnabled_tutorial; });
    // The phase may have ended during the wait, so the flag is read again.
    if (!Constants::tutorial_secondTimeMainRoom) co_return;

    if (!PlayerPrefs::HasKey(SavedKeys::bedroomButtonTutorial))
        ShowPointer(*bedroomButtonPointer, bedroomPointerId, SavedKeys::bedroomButtonTutorial);
    // Both pointers can appear in one run; the decor one also needs the wardrobe tutorial's key.
    if (!PlayerPrefs::HasKey(decorPointerKey) && PlayerPrefs::HasKey(SavedKeys::wardrobeTutorial)) {
        ShowPointer(*decorHandPointer, decorPointerId, decorPointerKey);
        CandyAndTimeMachineChannels::mainUIEnabled_tutorial = false;
    }
}

void MainGameplayUI::DisableAllHandpointers() {
    bedroomButtonPointer->Owner().SetActive(false);
    decorHandPointer->Owner().SetActive(false);
}

}  // namespace framework
