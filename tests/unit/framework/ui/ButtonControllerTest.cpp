/*
 * Checks which events a pressed UI button raises for a given action. The fixture subscribes a
 * short word to each of the feature channels it cares about, and a helper runs one action and
 * returns what was heard as a single string, in the order it arrived. Comparing the whole string
 * catches a missing event, an unexpected extra one and a wrong order alike. The state behind it,
 * such as the current room and the blocking flags, is static, so a test that raises a blocking
 * flag lowers it again before going on.
 */
#include "framework/ui/ButtonController.h"

#include <fmt/ranges.h>

#include "customization/decor/DecorUIChannels.h"
#include "customization/decor/RoomDecorChannels.h"
#include "framework/FrameworkTest.h"
#include "framework/assets/Dynamic2DController.h"
#include "framework/assets/Dynamic3DController.h"
#include "framework/core/Constants.h"
#include "framework/ui/DynamicDialogController.h"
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

using namespace house;
using namespace timetravel;
using customization::RoomDecorChannels;
using enum ButtonController::ButtonActions;

class ButtonControllerTest : public BareGameTest {
protected:
    void SetUp() override {
        Boot("{}");
        button = Build("{name: Button, Button: , ButtonController: }").Get<ButtonController>();
        // The word given here starts the recorded entry and is followed by the event's values
        // where they are reported, so activating the kitchen model is heard as "model
        // KitchenModel".
        Listen(Dynamic3DController::activate3DModelEvent, "model");
        Listen(Dynamic2DController::activateUserInterfaceEvent, "screen");
        Listen(DynamicDialogController::activateDialogEvent, "dialog");
        Listen(FoodShopChannels::swipeFoodCategoryEvent, "shelf");
        Listen(KitchenChannels::movePlatesEvent, "plates");
        Listen(KitchenChannels::resetKitchenEvent, "resetKitchen");
        Listen(BathroomChannels::resetBathroomEvent, "resetBathroom");
        Listen(BathroomChannels::swipeSpongesEvent, "sponges");
        Listen(BedroomChannels::resetBedroomEvent, "resetBedroom");
        Listen(BedroomChannels::setSleepingStateEvent, "sleep");
        Listen(BedroomChannels::closeWardrobeEvent, "closeWardrobe");
        Listen(SinkChannels::closeSinkEvent, "closeSink");
        Listen(SinkChannels::returnToSinkMainEvent, "sinkMain");
        Listen(SinkChannels::swipeToothbrushEvent, "brushes");
        Listen(SinkChannels::unlockToothbrushEvent, "unlockBrush");
        Listen(AnimationChannels::playPreviousAnimationEvent, "previousAnimation");
        Listen(AnimationChannels::playNextAnimationEvent, "nextAnimation");
        Listen(RoomDecorChannels::changeCollectionPreviewEvent, "theme");
        Listen(RoomDecorChannels::changeEditableAssetPreviewEvent, "variant");
        Listen(RoomDecorChannels::setActiveEditableTypeEvent, "part");
        Listen(RoomDecorChannels::unlockCollectionEvent, "unlockTheme");
        Listen(RoomDecorChannels::unlockEditableAssetEvent, "unlockVariant");
        Listen(customization::DecorUIChannels::closeDecorScreenEvent, "closeDecor");
        Listen(WorldItemsChannels::cancelAnimationAndReturnToIdleEvent, "stopWorld");
        Listen(WorldSelectionChannels::openSelectedWorldEvent, "openWorld");
        Listen(WorldSelectionUIChannels::movePanelLeftEvent, "panelLeft");
        Listen(WorldSelectionUIChannels::movePanelRightEvent, "panelRight");
        Listen(TrophyRoomUIChannels::trophyRoomBackButtonPressedEvent, "trophyBack");
        Listen(minigames::PopItChannels::closePopItEvent, "closePopIt");
        // Makes the decor actions work on whole themes instead of single variants. The flag is
        // static, so it is set for each test rather than taken as it was left.
        RoomDecorChannels::bundle_enabled = true;
    }

    // The room must be set before the action runs, because the controller's choice of reset
    // depends on it. Taking the heard entries empties the record, so the next call reports its own
    // events alone. An empty result means that none of the channels from SetUp was raised. The
    // living room is a neutral default, as leaving it adds no reset to the string.
    std::string Outcome(ButtonController::ButtonActions action,
                        ModelReferenceId room = ModelReferenceId::LivingroomModel) {
        Constants::currentRoom = room;
        button->ButtonAction(action);
        return fmt::format("{}", fmt::join(TakeHeard(), ", "));
    }

    Handle<ButtonController> button;
};

TEST_F(ButtonControllerTest, EachActionReachesItsFeature) {
    // The decor actions take their room from here and not from currentRoom, which is why they
    // report Kitchen although Outcome puts the player in the living room.
    Constants::currentDecorRoom = RoomReferenceID::Kitchen;
    // Directions are not uniform. The food shelf and the world panels are told the opposite of the
    // button's side, so FoodShopMoveLeft gives "shelf Right", while plates, sponges, toothbrushes
    // and decor themes get the same side. The last three actions expect an empty string, as they
    // raise none of the events listened to.
    const std::vector<std::pair<ButtonController::ButtonActions, std::string>> cases{
        {OpenLevelSelection, "dialog SwingfallLevelSelection"},
        {OpenSettings, "dialog SettingsDialog"},
        {OpenMiniGamesList, "dialog MiniGamesListDialog"},
        {CloseSwingfall, "dialog MiniGamesQuit"},
        {OpenShop, "dialog ShopDialog"},
        {OpenLevelProgressionDialog, "dialog LevelProgressionDialog"},
        {CloseFoodShop, "model KitchenModel, screen MainGameplayUI"},
        {FoodShopMoveLeft, "shelf Right"},
        {FoodShopMoveRight, "shelf Left"},
        {PlatesMoveLeft, "plates Left"},
        {PlatesMoveRight, "plates Right"},
        {OpenDecorScreen, "screen DecorUI"},
        {EditableAssetLeft, "theme Kitchen Left"},
        {EditableAssetRight, "theme Kitchen Right"},
        {SelectWalls, "part Kitchen Walls Button"},
        {SelectStairs, "part Kitchen Stairs Button"},
        {SelectFloor, "part Kitchen Floor Button"},
        {SelectTable, "part Kitchen Table Button"},
        {SelectFridge, "part Kitchen Fridge Button"},
        {SelectTub, "part Kitchen Bathtub Button"},
        {SelectWardrobe, "part Kitchen Wardrobe Button"},
        {SelectBed, "part Kitchen Bed Button"},
        {SelectMusicShelf, "part Kitchen MusicSection Button"},
        {SelectDecorButton, "unlockTheme"},
        {CloseDecorScreen, "closeDecor"},
        {AnimationLeft, "previousAnimation"},
        {AnimationRight, "nextAnimation"},
        {SpongeMoveLeft, "sponges Left"},
        {SpongeMoveRight, "sponges Right"},
        {CloseSinkZoomZone, "sinkMain"},
        {ToothbrushMoveLeft, "brushes Left"},
        {ToothbrushMoveRight, "brushes Right"},
        {UnlockToothbrush, "unlockBrush"},
        {SleepButton, "sleep"},
        {CloseWardrobe, "closeWardrobe"},
        {ClosePopIt, "closePopIt"},
        {StopWorldAnimation, "stopWorld"},
        {PlaySelectedWorld, "openWorld"},
        {TrophyRoomBackButton, "trophyBack"},
        {MoveWorldPanelLeft, "panelRight"},
        {MoveWorldPanelRight, "panelLeft"},
        {OpenGameRoom, ""},
        {OpenLevelStar, ""},
        {PopItTestScene, ""},
    };
    for (const auto& [action, outcome] : cases) EXPECT_EQ(Outcome(action), outcome) << EnumName(action);

    // With bundles off the same two buttons act on one variant: EditableAssetLeft goes from "theme
    // Kitchen Left" to "variant Kitchen Left", and SelectDecorButton from "unlockTheme" to
    // "unlockVariant".
    RoomDecorChannels::bundle_enabled = false;
    EXPECT_EQ(Outcome(EditableAssetLeft), "variant Kitchen Left");
    EXPECT_EQ(Outcome(SelectDecorButton), "unlockVariant");
    RoomDecorChannels::bundle_enabled = true;
}

TEST_F(ButtonControllerTest, ARoomIsResetBeforeItIsLeft) {
    using enum ModelReferenceId;
    // Asking for the room the player is already in raises neither a reset nor a model change.
    EXPECT_EQ(Outcome(LoadKitchen, KitchenModel), "");
    // Leaving the bedroom sends true with the reset, whereas the close button further down sends
    // false and stays in the room, with no model or screen event.
    EXPECT_EQ(Outcome(LoadKitchen, BedroomModel),
              "resetBedroom true, model KitchenModel, screen MainGameplayUI");
    EXPECT_EQ(Outcome(LoadBathroom, KitchenModel),
              "resetKitchen, model BathroomModel, screen MainGameplayUI");
    // The sink counts as a place of its own: leaving it closes the sink and raises no bathroom
    // reset.
    EXPECT_EQ(Outcome(LoadBedroom, Sink), "closeSink, model BedroomModel, screen MainGameplayUI");
    EXPECT_EQ(Outcome(LoadLivingroom, BathroomModel),
              "resetBathroom, model LivingroomModel, screen MainGameplayUI");
    EXPECT_EQ(Outcome(MainUICloseButton, BedroomModel), "resetBedroom false");
    EXPECT_EQ(Outcome(MainUICloseButton, LivingroomModel), "");
}

TEST_F(ButtonControllerTest, FourActionsSwitchTheScene) {
    // The controller has to outlive the scene it was built in, because the same button is pressed
    // again after each switch.
    button->Owner().KeepAcrossScenes();
    for (const auto& [action, scene] : {std::pair{LoadSwingfall, "Swingfall_Scene"},
                                        {OpenEgyptScene, "Egypt_Scene"},
                                        {OpenWorldSelectionScene, "WorldSelection_Scene"},
                                        {LoadMainScene, "Main_Scene"}}) {
        // An empty scene is enough, since the test reads just the name of the scene that ends up
        // loaded.
        if (action != LoadMainScene) content.AddFile(fmt::format("{}.scene.yaml", scene), "children: {}");
        button->ButtonAction(action);
        Play(0.2f);
        EXPECT_EQ(world.SceneName(), scene);
    }
}

TEST_F(ButtonControllerTest, ActionsAreDeadWhileAnythingBlocksThem) {
    // Raising one flag at a time shows that any of the three blocks by itself. SleepButton is a
    // fitting probe because it otherwise gives "sleep" in the living room.
    for (bool* block : {&Constants::cameraIsMoving, &Constants::blockClickOnUI, &Constants::dialogActive}) {
        *block = true;
        EXPECT_EQ(Outcome(SleepButton), "");
        *block = false;
    }
}

}  // namespace
}  // namespace framework
