/*
 * Loads and shows models for a scene, on request through static channels and unasked from the
 * catalogue's lists. Its models share one cache and hang under the controller's own object. The
 * catalogue is read in OnWake, before OnEnable looks up the scene's lists; requests then run
 * through the helper, which asks the AddressableManager only for models not yet cached.
 */
#include "framework/assets/Dynamic3DController.h"

#include "engine/assets/ComponentRegistration.h"
#include "framework/assets/AddressableManager.h"
#include "framework/scenes/SceneManager.h"

namespace framework {
namespace {

const ComponentRegistration<Dynamic3DController> registration;

}  // namespace

void Dynamic3DController::OnWake() {
    modelContainer = ModelContainer::Load();
}

void Dynamic3DController::OnEnable() {
    activate3DModelEvent.Add(this, &Dynamic3DController::ActivateModel);
    deactivate3DModelEvent.Add(this, &Dynamic3DController::DeactivateModel);
    deactivateAllModels.Add(this, &Dynamic3DController::DeactivateAllModels);

    const SceneReferenceId scene = SceneManager::GetActiveSceneReferenceId();
    // These models count towards the loader and are shown on arrival, while the preloads below are
    // not counted and stay as they were loaded.
    Start(ActivateModelsOnSceneStart(scene));
    PreloadModels(scene);
}

// Mirrors OnEnable: a channel added there has to be removed here, as the static channels outlive
// this object.
void Dynamic3DController::OnDisable() {
    activate3DModelEvent.Remove(this);
    deactivate3DModelEvent.Remove(this);
    deactivateAllModels.Remove(this);
}

void Dynamic3DController::ActivateModel(ModelReferenceId model) {
    ActivateObject(modelContainer.ReturnAssetPath(model), Owner(), available3DModels, model);
}

// Does nothing for a model that is not in the cache, so it may be called for one that was never
// loaded.
void Dynamic3DController::DeactivateModel(ModelReferenceId model) {
    DeactivateObject(available3DModels, model);
}

void Dynamic3DController::DeactivateAllModels() {
    DeactivateAll(available3DModels);
}

void Dynamic3DController::LoadModelIntoMemory(ModelReferenceId model) {
    LoadObjectsOnSceneStart(modelContainer.ReturnAssetPath(model), Owner(), available3DModels, model);
}

void Dynamic3DController::PreloadModels(SceneReferenceId scene) {
    for (const ModelReferenceId model : modelContainer.PreloadedIn(scene)) {
        PreloadObjectsOnRequest(modelContainer.ReturnAssetPath(model), Owner(), available3DModels, model);
    }
}

// The wait keeps the counted requests behind the arming of the loader, which resets the count. An
// empty list requests nothing.
Sequence Dynamic3DController::ActivateModelsOnSceneStart(SceneReferenceId scene) {
    co_await Until([] { return AddressableManager::Instance()->allowLoadingAssets; });
    for (const ModelReferenceId model : modelContainer.LoadedOnStartOf(scene)) LoadModelIntoMemory(model);
}

}  // namespace framework
