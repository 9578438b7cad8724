#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace framework {

/// Sits beside a Button and turns its click into one of the actions that join the screens to the features.
/// It also tells the button's animator, if there is one, about presses. The actions are dead while a dialog
/// is open, so the buttons of a dialog bind operations instead.
class ButtonController : public Component, public PointerListener {
public:
    enum class ButtonActions {
        LoadMainScene,
        LoadLivingroom,
        LoadKitchen,
        LoadBathroom,
        LoadBedroom,
        LoadSwingfall,
        OpenLevelSelection,
        OpenEgyptScene,
        CloseFoodShop,
        FoodShopMoveLeft,
        FoodShopMoveRight,
        PlatesMoveLeft,
        PlatesMoveRight,
        OpenDecorScreen,
        EditableAssetLeft,
        EditableAssetRight,
        SelectWalls,
        SelectStairs,
        SelectFloor,
        SelectTable,
        SelectFridge,
        SelectTub,
        SelectWardrobe,
        SelectBed,
        SelectMusicShelf,
        CloseDecorScreen,
        OpenGameRoom,
        OpenLevelStar,
        OpenSettings,
        MainUICloseButton,
        AnimationLeft,
        AnimationRight,
        SpongeMoveLeft,
        SpongeMoveRight,
        CloseSinkZoomZone,
        ToothbrushMoveLeft,
        ToothbrushMoveRight,
        SleepButton,
        OpenWorldSelectionScene,
        ClosePopIt,
        SelectDecorButton,
        UnlockToothbrush,
        CloseWardrobe,
        OpenMiniGamesList,
        PopItTestScene,
        StopWorldAnimation,
        PlaySelectedWorld,
        CloseSwingfall,
        OpenShop,
        OpenLevelProgressionDialog,
        TrophyRoomBackButton,
        MoveWorldPanelLeft,
        MoveWorldPanelRight,
    };

    static void Describe(Schema<ButtonController>& schema);

    /// Does nothing while a camera moves, clicks on the UI are blocked or a dialog is open.
    void ButtonAction(ButtonActions action);
    void PlayCoinsShopOpenSound();
    void PlayCandyShopOpenSound();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowPressed(bool pressed);

    ButtonActions buttonActions = ButtonActions::LoadMainScene;
    /// The button only animates.
    bool withoutAction = false;
    bool animationWithoutSpawn = false;
    float spawnAnimationSpeed = 1;

    Handle<Button> currentButton;
    Handle<Animator> buttonAnimator;
};

}  // namespace framework
