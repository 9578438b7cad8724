/*
 * Runs the decor screen from opening to closing. Enabling it swaps the cameras, hides the props
 * and asks the room decoration to start editing, which answers through events that set the action
 * button and its holder. Closing puts the saved decor back, moves the camera home and only then
 * returns to the main screen. In theme mode the part buttons stay hidden; in part mode they appear
 * once the camera has moved.
 */
#include "customization/decor/DecorUI.h"

#include <utility>

#include "customization/decor/DecorCamera.h"
#include "customization/decor/DecorRooms.h"
#include "customization/decor/RoomDecorChannels.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/core/Constants.h"
#include "framework/scenes/ObjectAnimations.h"
#include "framework/ui/UIManager.h"
#include "house/bedroom/BedroomChannels.h"
#include "house/kitchen/KitchenChannels.h"
#include "services/ads/RewardedPresentChannels.h"

namespace customization {
namespace {

using house::BedroomChannels;

const ComponentRegistration<DecorUI> registration;

// Matches the half second that the decor camera takes to step back or return.
constexpr float cameraSeconds = 0.5f;

// Relies on the layout of the scene: the button is the first child of the entry's second child.
Object& ButtonOf(const Object& partEntry) {
    return partEntry.Child(1).Child(0);
}

Object& SelectedLookOf(const Object& button) {
    return button.Child(2);
}

void ShowAll(const std::vector<Handle<Object>>& objects, bool shown) {
    for (const Handle<Object>& object : objects) {
        if (object) object->SetActive(shown);
    }
}

/// The things that would stand in front of the decor, or hang in the air without it.
void ShowRoomProps(bool shown) {
    services::RewardedPresentChannels::setRewardedPresentEvent.Raise(shown);
    if (Constants::InKitchen()) {
        house::KitchenChannels::setPlatesHolderStateEvent.Raise(shown);
    }
    if (Constants::currentRoom != ModelReferenceId::BedroomModel) return;
    // The sleeper's effect is touched only during sleep, so closing the screen cannot start it for
    // someone awake.
    if (Constants::isSleeping)
        (shown ? BedroomChannels::activateZZZEvent : BedroomChannels::deactivateZZZEvent).Raise();
    if (!shown) BedroomChannels::setWardrobeClickableNotifEvent.Raise(false);
}

/// Only the room on show has an active decor camera.
Wait MoveDecorCamera(bool toDecorView) {
    // Without an active decor camera nothing moves, but the wait is the same.
    if (const Handle<DecorCamera> camera = FindComponent<DecorCamera>()) camera->SetDecorView(toDecorView);
    return Seconds(cameraSeconds);
}

}  // namespace

void DecorUI::DecorButtons::Describe(Schema<DecorButtons>& schema) {
    schema.Field("buttonName", &DecorButtons::buttonName);
    schema.Required("buttonType", &DecorButtons::buttonType);
    schema.Required("buttonObj", &DecorButtons::buttonObj);
    schema.Field("priceTXT", &DecorButtons::priceTXT);
}

void DecorUI::Describe(Schema<DecorUI>& schema) {
    schema.Required("livingroomDecorHolder", &DecorUI::livingroomDecorHolder);
    schema.Required("kitchenDecorHolder", &DecorUI::kitchenDecorHolder);
    schema.Required("bathroomDecorHolder", &DecorUI::bathroomDecorHolder);
    schema.Required("bedroomDecorHolder", &DecorUI::bedroomDecorHolder);
    schema.Field("livingroomDecorButtons", &DecorUI::livingroomDecorButtons);
    schema.Field("kitchenDecorButtons", &DecorUI::kitchenDecorButtons);
    schema.Field("bathroomDecorButtons", &DecorUI::bathroomDecorButtons);
    schema.Field("bedroomDecorButtons", &DecorUI::bedroomDecorButtons);
    schema.Required("decorButtons", &DecorUI::decorButtons);
    schema.Required("mainButtonHolder", &DecorUI::mainButtonHolder);
}

// The handlers are added before any event goes out, since the answers to the last one come back
// through them.
void DecorUI::OnEnable() {
    setDecorButtonStateEvent.Add(this, &DecorUI::SetMainDecorButtonState);
    setDecorMainButtonsHolderEvent.Add(this, &DecorUI::SetMainButtonHolderState);
    setDecorMainButtonsHolderCollectionEvent.Add(this, &DecorUI::SetMainButtonHolderForCollection);
    closeDecorScreenEvent.Add(this, &DecorUI::CloseDecorScreen);

    closing = false;
    setDecorCameraStateEvent.Raise(false);
    ShowRoomProps(false);
    // A model that cannot be decorated leaves the previous decor room in force.
    Constants::currentDecorRoom = DecorRoomOf(Constants::currentRoom).value_or(Constants::currentDecorRoom);
    ShowRoomHolder();
    // The face of the last visit would flash up before the first offer is known.
    SetMainDecorButtonState(EditableAssetState::Active, 0);
    Start(Open());
    // Raised in part mode too: the controller's `editing` is set only through this event, and
    // until then it ignores the part buttons.
    RoomDecorChannels::setActiveCollectionEvent.Raise(Constants::currentDecorRoom);
}

void DecorUI::OnUpdate() {
    UIManager::Instance()->CheckBackButtonPress(this, &DecorUI::CloseDecorScreen);
}

// A dialog that closes over this screen, such as the shop, frees the room's taps.
void DecorUI::OnLateUpdate() {
    Constants::blockClickOn3DObjects = true;
}

// The props come back here rather than in Close, so they return however the screen is disabled.
void DecorUI::OnDisable() {
    ShowRoomProps(true);
    setDecorButtonStateEvent.Remove(this);
    setDecorMainButtonsHolderEvent.Remove(this);
    setDecorMainButtonsHolderCollectionEvent.Remove(this);
    closeDecorScreenEvent.Remove(this);
}

void DecorUI::ShowRoomHolder() const {
    const std::array holders{livingroomDecorHolder, kitchenDecorHolder, bathroomDecorHolder,
                             bedroomDecorHolder};
    // For a model that cannot be decorated, all four holders end up hidden.
    for (const RoomReferenceID room : decorRooms) {
        holders.at(static_cast<size_t>(room))->SetActive(ModelOf(room) == Constants::currentRoom);
    }
}

Sequence DecorUI::Open() {
    HidePartButtons();
    co_await MoveDecorCamera(true);
    if (!RoomDecorChannels::bundle_enabled) ShowAll(PartButtonsOfDecorRoom(), true);
}

// The back button and the close event can both arrive while the camera is still returning, so only
// the first call counts until the screen is enabled again. Applying the saved decor drops a
// preview that was not taken. It also stops the controller's pending opening, which would
// otherwise show the buttons again.
void DecorUI::CloseDecorScreen() {
    if (std::exchange(closing, true)) return;
    RoomDecorChannels::ApplySavedDecor(Constants::currentDecorRoom);
    // An Open that still waits for the camera would bring the part buttons back after Close has
    // hidden them.
    StopAllSequences();
    Start(Close());
}

// Both holder events are raised, but each handler checks the mode, so just one of them plays the
// animation. The room's camera comes on after the wait, when the decor camera is back from its
// wider view.
Sequence DecorUI::Close() {
    HidePartButtons();
    setDecorMainButtonsHolderEvent.Raise(false, nullptr);
    setDecorMainButtonsHolderCollectionEvent.Raise(false);
    co_await MoveDecorCamera(false);
    setDecorCameraStateEvent.Raise(true);
    UIManager::Instance()->ActivateUI(UserInterfaceReferenceId::MainGameplayUI);
}

// One face is shown at a time, and the price is written only where the matching face has a text
// for it.
void DecorUI::SetMainDecorButtonState(EditableAssetState state, int price) const {
    for (const DecorButtons& row : decorButtons) {
        if (row.buttonType == state && row.priceTXT) row.priceTXT->SetText(std::to_string(price));
        row.buttonObj->SetActive(row.buttonType == state);
    }
}

// The marks of all parts are cleared first, so at most one stays selected. Close passes no button,
// which leaves none marked.
void DecorUI::SetMainButtonHolderState(bool shown, Handle<Object> button) {
    if (RoomDecorChannels::bundle_enabled) return;
    for (const Handle<Object>& entry : PartButtonsOfDecorRoom()) {
        if (entry) SelectedLookOf(ButtonOf(*entry)).SetActive(false);
    }
    if (shown && button) SelectedLookOf(*button).SetActive(true);
    AnimateMainButtonHolder(shown);
}

void DecorUI::SetMainButtonHolderForCollection(bool shown) {
    if (!RoomDecorChannels::bundle_enabled) return;
    HidePartButtons();
    AnimateMainButtonHolder(shown);
}

void DecorUI::AnimateMainButtonHolder(bool shown) {
    ObjectAnimations::PlayMainDecorButtonsEnabledAnimation(*mainButtonHolder, shown);
}

// Goes through every room, not just the current one, so buttons left from another room cannot
// remain.
void DecorUI::HidePartButtons() const {
    for (const Objects* entries : PartButtonsByRoom()) ShowAll(*entries, false);
}

std::array<const DecorUI::Objects*, 4> DecorUI::PartButtonsByRoom() const {
    return {&livingroomDecorButtons, &kitchenDecorButtons, &bathroomDecorButtons, &bedroomDecorButtons};
}

// The room's number picks the list, so PartButtonsByRoom must keep to the order of the enum.
const DecorUI::Objects& DecorUI::PartButtonsOfDecorRoom() const {
    return *PartButtonsByRoom().at(static_cast<size_t>(Constants::currentDecorRoom));
}

}  // namespace customization
