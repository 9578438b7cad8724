/*
 * Connects the screen channels and the scene's catalogue lists to one cache of screens. OnWake
 * reads the catalogue, which OnEnable needs to start the scene's own screens and its preloads. A
 * later request looks up the address and goes through ActivateObject, which uses the cached screen
 * or loads it, then hides the others and shows it.
 */
#include "framework/assets/Dynamic2DController.h"

#include "engine/assets/ComponentRegistration.h"
#include "framework/assets/AddressableManager.h"
#include "framework/scenes/SceneManager.h"

namespace framework {
namespace {

const ComponentRegistration<Dynamic2DController> registration;

}  // namespace

void Dynamic2DController::Describe(Schema<Dynamic2DController>& schema) {
    schema.Required("parentObject", &Dynamic2DController::parentObject);
}

void Dynamic2DController::OnWake() {
    userInterfaceContainer = UserInterfaceContainer::Load();
}

void Dynamic2DController::OnEnable() {
    activateUserInterfaceEvent.Add(this, &Dynamic2DController::ActivateUserInterface);
    deactivateAllUserInterfaces.Add(this, &Dynamic2DController::DeactivateFullInterface);

    const SceneReferenceId scene = SceneManager::GetActiveSceneReferenceId();
    // The scene is read once and handed on, so the sequence keeps to this scene's list however
    // long it waits. Preloads need no wait, as they are not counted.
    Start(ActivateUIOnSceneStart(scene));
    PreloadUserInterface(scene);
}

// The channels are static and outlive the controller, so its listeners must be taken off again.
void Dynamic2DController::OnDisable() {
    activateUserInterfaceEvent.Remove(this);
    deactivateAllUserInterfaces.Remove(this);
}

void Dynamic2DController::ActivateUserInterface(UserInterfaceReferenceId screen) {
    ActivateObject(userInterfaceContainer.ReturnAssetPath(screen), parentObject, availableUserInterface,
                   screen);
}

// Reaches the screens that are in the cache; one still loading is shown by its own callback when
// it arrives.
void Dynamic2DController::DeactivateFullInterface() {
    DeactivateAll(availableUserInterface);
}

void Dynamic2DController::LoadInterfaceIntoMemory(UserInterfaceReferenceId screen) {
    LoadObjectsOnSceneStart(userInterfaceContainer.ReturnAssetPath(screen), parentObject,
                            availableUserInterface, screen);
}

// Preloads share the cache with shown screens, so activating one later finds it there and needs no
// second load.
void Dynamic2DController::PreloadUserInterface(SceneReferenceId scene) {
    for (const UserInterfaceReferenceId screen : userInterfaceContainer.PreloadedIn(scene)) {
        PreloadObjectsOnRequest(userInterfaceContainer.ReturnAssetPath(screen), Owner(),
                                availableUserInterface, screen);
    }
}

// Waits until the manager has been armed, because arming sets the count anew and would wipe out
// loads counted earlier. All listed screens are shown, without hiding one another.
Sequence Dynamic2DController::ActivateUIOnSceneStart(SceneReferenceId scene) {
    co_await Until([] { return AddressableManager::Instance()->allowLoadingAssets; });
    for (const UserInterfaceReferenceId screen : userInterfaceContainer.LoadedOnStartOf(scene)) {
        LoadInterfaceIntoMemory(screen);
    }
}

}  // namespace framework
