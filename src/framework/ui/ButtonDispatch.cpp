/*
 * Turns button actions into calls on the UI and scene managers or into events on the features'
 * channels. DispatchButtonAction does the mapping in a single switch, and the small helpers above
 * it cover actions that also need a sound, a check or a choice of channel. The current room, the
 * decor room and the bundle flag are shared state read at the time of the press, so one button can
 * have different effects. ResetCurrentRoom is open to other callers too, and a change of room
 * needs it to run before the new room loads.
 */
#include "framework/ui/ButtonDispatch.h"

#include "customization/decor/DecorUIChannels.h"
#include "customization/decor/RoomDecorChannels.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "house/bathroom/BathroomChannels.h"
#include "house/bathroom/SinkChannels.h"
#include "house/bedroom/BedroomChannels.h"
#include "house/kitchen/FoodShopChannels.h"
#include "house/kitchen/KitchenChannels.h"
#include "house/pet/AnimationChannels.h"
#include "minigames/popit/PopItChannels.h"
#include "timetravel/selection/WorldSelectionChannels.h"
#include "timetravel/selection/WorldSelectionUIChannels.h"
#include "timetravel/trophyroom/TrophyRoomUIChannels.h"
#include "timetravel/worlds/WorldItemsChannels.h"

namespace framework {
namespace {

using customization::RoomDecorChannels;
using house::BathroomChannels;
using house::BedroomChannels;
using house::KitchenChannels;
using house::SinkChannels;
using timetravel::WorldSelectionUIChannels;

void Open(DialogReferenceId dialog) {
    UIManager::Instance()->ActivateDialog(dialog);
}

void RaiseWithSound(SoundList sound, const Channel<>& channel) {
    PlaySound(sound);
    channel.Raise();
}

void GoToRoom(ModelReferenceId room, SoundList click) {
    // A press on the button of the room already shown is dropped before the sound, so it neither
    // resets nor reloads that room.
    if (Constants::currentRoom == room) return;
    PlaySound(click);
    // First, because a room that has been hidden no longer listens.
    ResetCurrentRoom(true);
    UIManager::Instance()->LoadRoom(room, UserInterfaceReferenceId::MainGameplayUI);
}

void GoHome() {
    PlaySound(SoundList::UIClick_General);
    UIManager::Instance()->LoadMainScene();
}

// Loads no room and only resets the current one. The false matters to the bedroom alone, as the
// other rooms' events carry no argument.
void CloseFeatureView() {
    PlaySound(SoundList::UI_SettingsClose);
    ResetCurrentRoom(false);
}

// Loads the kitchen directly and not through GoToRoom, which would drop the press if currentRoom
// were the kitchen and would otherwise reset the room first.
void LeaveFoodShop() {
    UIManager::Instance()->LoadRoom(ModelReferenceId::KitchenModel, UserInterfaceReferenceId::MainGameplayUI);
    PlaySound(SoundList::UIClick_General_Exit);
}

void SwipeFoodShop(SwipeDirection direction) {
    house::FoodShopChannels::swipeFoodCategoryEvent.Raise(direction);
    PlaySound(SoundList::UIClick_General);
}

void PreviewDecor(EditableAssetMoveType move) {
    // Both channels take the same arguments, so the flag only decides whether the arrows step
    // through collections or single assets.
    const auto& channel = RoomDecorChannels::bundle_enabled
                              ? RoomDecorChannels::changeCollectionPreviewEvent
                              : RoomDecorChannels::changeEditableAssetPreviewEvent;
    channel.Raise(Constants::currentDecorRoom, move);
}

// The pressed button goes along with the part, so a listener can tell which button made the
// choice.
void SelectPart(EditableAssetReferenceID part, Object& button) {
    RoomDecorChannels::setActiveEditableTypeEvent.Raise(Constants::currentDecorRoom, part, button);
}

void UnlockDecor() {
    // Tests the same flag as PreviewDecor, so that an unlock goes to the same kind of thing,
    // collection or single asset, as the arrows preview.
    const auto& channel = RoomDecorChannels::bundle_enabled ? RoomDecorChannels::unlockCollectionEvent
                                                            : RoomDecorChannels::unlockEditableAssetEvent;
    channel.Raise();
}

}  // namespace

// Reads Constants::currentRoom and raises that room's own event. The sink counts as a room of its
// own here and is closed, not reset. Only the bedroom's event carries the instantly flag, and a
// room without a case, such as the living room, is left as it is.
void ResetCurrentRoom(bool instantly) {
    switch (Constants::currentRoom) {
        case ModelReferenceId::BathroomModel: return BathroomChannels::resetBathroomEvent.Raise();
        case ModelReferenceId::BedroomModel: return BedroomChannels::resetBedroomEvent.Raise(instantly);
        case ModelReferenceId::KitchenModel: return KitchenChannels::resetKitchenEvent.Raise();
        case ModelReferenceId::Sink: return SinkChannels::closeSinkEvent.Raise();
        default: return;
    }
}

// Every enumerator has a case and there is no default, so a compiler that checks switches over
// enums can report an action that was added to ButtonActions but not handled here. The cases
// return a void expression, which ends the function without a break.
void DispatchButtonAction(ButtonController::ButtonActions action, Object& button) {
    using enum ButtonController::ButtonActions;
    using Part = EditableAssetReferenceID;

    switch (action) {
        case LoadLivingroom: return GoToRoom(ModelReferenceId::LivingroomModel, SoundList::UIClick_Mainroom);
        case LoadKitchen: return GoToRoom(ModelReferenceId::KitchenModel, SoundList::UIClick_Kitchen);
        case LoadBathroom: return GoToRoom(ModelReferenceId::BathroomModel, SoundList::UIClick_Bathroom);
        case LoadBedroom: return GoToRoom(ModelReferenceId::BedroomModel, SoundList::UIClick_Bedroom);
        case MainUICloseButton: return CloseFeatureView();

        case LoadMainScene: return GoHome();
        case LoadSwingfall: return UIManager::Instance()->LoadSwingfall_MiniGame();
        // The scene manager ignores this while another switch is running, so a second press does
        // not start a second load.
        case OpenEgyptScene: return SceneManager::Instance()->ActivateScene(SceneReferenceId::Egypt_Scene);
        case OpenWorldSelectionScene: return UIManager::Instance()->LoadWorldSelectionScene();

        case OpenLevelSelection: return Open(DialogReferenceId::SwingfallLevelSelection);
        case OpenSettings: return Open(DialogReferenceId::SettingsDialog);
        case OpenMiniGamesList: return Open(DialogReferenceId::MiniGamesListDialog);
        // Opens the quit dialog and does not leave the game itself.
        case CloseSwingfall: return Open(DialogReferenceId::MiniGamesQuit);
        case OpenShop: return Open(DialogReferenceId::ShopDialog);
        case OpenLevelProgressionDialog: return Open(DialogReferenceId::LevelProgressionDialog);

        // An arrow does what a swipe the other way would.
        case FoodShopMoveLeft: return SwipeFoodShop(SwipeDirection::Right);
        case FoodShopMoveRight: return SwipeFoodShop(SwipeDirection::Left);
        case CloseFoodShop: return LeaveFoodShop();
        case PlatesMoveLeft: return KitchenChannels::movePlatesEvent.Raise(MovePlateDirection::Left);
        case PlatesMoveRight: return KitchenChannels::movePlatesEvent.Raise(MovePlateDirection::Right);

        case SpongeMoveLeft:
            return BathroomChannels::swipeSpongesEvent.Raise(house::SpongeMoveDirection::Left);
        case SpongeMoveRight:
            return BathroomChannels::swipeSpongesEvent.Raise(house::SpongeMoveDirection::Right);
        // This is not closeSinkEvent, which ResetCurrentRoom raises when the sink is the current
        // room.
        case CloseSinkZoomZone: return SinkChannels::returnToSinkMainEvent.Raise();
        case ToothbrushMoveLeft:
            return SinkChannels::swipeToothbrushEvent.Raise(house::ToothbrushMoveDirection::Left);
        case ToothbrushMoveRight:
            return SinkChannels::swipeToothbrushEvent.Raise(house::ToothbrushMoveDirection::Right);
        case UnlockToothbrush:
            return RaiseWithSound(SoundList::UIClick_General, SinkChannels::unlockToothbrushEvent);

        case SleepButton: return BedroomChannels::setSleepingStateEvent.Raise();
        case CloseWardrobe:
            return RaiseWithSound(SoundList::UIClick_General_Exit, BedroomChannels::closeWardrobeEvent);
        case AnimationLeft: return house::AnimationChannels::playPreviousAnimationEvent.Raise();
        case AnimationRight: return house::AnimationChannels::playNextAnimationEvent.Raise();

        case OpenDecorScreen: return UIManager::Instance()->ActivateUI(UserInterfaceReferenceId::DecorUI);
        case EditableAssetLeft: return PreviewDecor(EditableAssetMoveType::Left);
        case EditableAssetRight: return PreviewDecor(EditableAssetMoveType::Right);
        case SelectWalls: return SelectPart(Part::Walls, button);
        case SelectStairs: return SelectPart(Part::Stairs, button);
        case SelectFloor: return SelectPart(Part::Floor, button);
        case SelectTable: return SelectPart(Part::Table, button);
        case SelectFridge: return SelectPart(Part::Fridge, button);
        case SelectTub: return SelectPart(Part::Bathtub, button);
        case SelectWardrobe: return SelectPart(Part::Wardrobe, button);
        case SelectBed: return SelectPart(Part::Bed, button);
        case SelectMusicShelf: return SelectPart(Part::MusicSection, button);
        // Despite its name, this raises an unlock event and sets no active part.
        case SelectDecorButton: return UnlockDecor();
        case CloseDecorScreen:
            return RaiseWithSound(SoundList::UIClick_General_Exit,
                                  customization::DecorUIChannels::closeDecorScreenEvent);

        // These two name the way in which the panels slide.
        case MoveWorldPanelLeft: return WorldSelectionUIChannels::movePanelRightEvent.Raise();
        case MoveWorldPanelRight: return WorldSelectionUIChannels::movePanelLeftEvent.Raise();
        case PlaySelectedWorld: return timetravel::WorldSelectionChannels::openSelectedWorldEvent.Raise();
        case StopWorldAnimation:
            return RaiseWithSound(SoundList::UIClick_General,
                                  timetravel::WorldItemsChannels::cancelAnimationAndReturnToIdleEvent);
        case TrophyRoomBackButton:
            return timetravel::TrophyRoomUIChannels::trophyRoomBackButtonPressedEvent.Raise();
        case ClosePopIt: return minigames::PopItChannels::closePopItEvent.Raise();

        // These actions are accepted and do nothing, not even play a sound; listing them keeps the
        // switch complete.
        case OpenGameRoom:
        case OpenLevelStar:
        case PopItTestScene: return;
    }
}

}  // namespace framework
