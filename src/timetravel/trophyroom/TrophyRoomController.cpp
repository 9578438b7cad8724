/*
 * Shows the trophy room's doors and opens the shelf behind the one that is tapped. Each time the
 * hall is enabled, every door is dressed by whether TrophyManager says its section is unlocked. A
 * tap asks the same question again, then leaves the section in a static member for
 * TrophyRoomAssetsController to read.
 */
#include "timetravel/trophyroom/TrophyRoomController.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Camera.h"
#include "framework/ui/UIManager.h"
#include "progression/TrophyManager.h"

namespace timetravel {
namespace {

using progression::TrophyManager;

const ComponentRegistration<TrophyDoor> doorRegistration;
const ComponentRegistration<TrophyRoomController> registration;

}  // namespace

void TrophyDoor::Describe(Schema<TrophyDoor>& schema) {
    schema.Required("trophySections", &TrophyDoor::trophySections);
    schema.Required("doorWebObj", &TrophyDoor::doorWebObj);
    schema.Required("doorMaterial", &TrophyDoor::doorMaterial);
    schema.Required("ornamentsMaterial", &TrophyDoor::ornamentsMaterial);
}

void TrophyRoomController::Describe(Schema<TrophyRoomController>& schema) {
    schema.Required("mainCameraRef", &TrophyRoomController::mainCameraRef);
    schema.Required("trophyDoors", &TrophyRoomController::trophyDoors);
    schema.Required("doorDirtyTexture", &TrophyRoomController::doorDirtyTexture);
    schema.Required("doorNewTexture", &TrophyRoomController::doorNewTexture);
    schema.Required("ornamentsDirtyTexture", &TrophyRoomController::ornamentsDirtyTexture);
    schema.Required("ornamentsNewTexture", &TrophyRoomController::ornamentsNewTexture);
}

void TrophyRoomController::OnEnable() {
    // TrophyRoomAssetsController sets this flag when a shelf opens, and returning to the hall
    // clears it.
    TrophyManager::Instance()->trophyDoorOpened = false;
    RaycastFunctions::RegisterRaycasting(this, ClickedOn3DObject, mainCameraRef);
    SetDoorStates();
}

void TrophyRoomController::SetDoorStates() {
    for (const Handle<TrophyDoor>& door : trophyDoors->GetAllInChildren<TrophyDoor>()) {
        const bool unlocked = TrophyManager::Instance()->IsDoorUnlocked(door->trophySections);
        // The texture is written to the material itself, so it would show on anything else that
        // uses that material.
        door->doorMaterial->texture = unlocked ? doorNewTexture : doorDirtyTexture;
        door->ornamentsMaterial->texture = unlocked ? ornamentsNewTexture : ornamentsDirtyTexture;
        door->doorWebObj->SetActive(!unlocked);
    }
}

void TrophyRoomController::ClickedOn3DObject(const RaycastData& tap) {
    if (!tap.raycastHitName) return;
    Log::Info("Clicked on - {}", tap.raycastHitName->name);
    const Handle<TrophyDoor> door = tap.raycastHitName->Get<TrophyDoor>();
    // Taps on other objects and on locked doors end here, so the section chosen before stays as it
    // was.
    if (!door || !TrophyManager::Instance()->IsDoorUnlocked(door->trophySections)) return;
    // Must be set before the shelf model is activated, because the shelf picks its contents from
    // it as soon as it is enabled.
    seletedTrophyShelf = door->trophySections;
    UIManager::Instance()->ActivateModel(ModelReferenceId::TrophyShelfModel);
}

}  // namespace timetravel
