/*
 * Turns a request for a decor variant into a model in its room. ActivateModel finds the parent
 * among the room models, takes the address from decorModelContainer, and leaves loading and
 * switching to ActivateObject with the cache kept here. Enabling the controller also preloads what
 * the table lists for the active scene.
 */
#include "customization/loaders/DynamicDecorController.h"

#include "customization/decor/DecorRooms.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/scenes/SceneManager.h"

namespace customization {
namespace {

const ComponentRegistration<DynamicDecorController> registration;

}  // namespace

void DynamicDecorController::Describe(Schema<DynamicDecorController>& schema) {
    schema.Required("decorModelContainer", &DynamicDecorController::decorModelContainer);
    schema.Required("roomModelsHolder", &DynamicDecorController::roomModelsHolder);
}

void DynamicDecorController::OnEnable() {
    activate3DModelEvent.Add(this, &DynamicDecorController::ActivateModel);
    PreloadDecorModels();
}

void DynamicDecorController::OnDisable() {
    activate3DModelEvent.Remove(this);
}

void DynamicDecorController::PreloadDecorModels() {
    for (const std::string& path :
         decorModelContainer->PreloadedIn(SceneManager::GetActiveSceneReferenceId())) {
        // The cache is not passed along, so a preloaded variant still goes through LoadAtPath when
        // it is first asked for.
        PreloadAtPath(path, Owner());
    }
}

void DynamicDecorController::ActivateModel(EditableAssetClass variant) {
    if (const Handle<Object> parent = FindDecorParent(variant.roomReference)) {
        ActivateObject(decorModelContainer->ReturnAssetPath(variant), parent, available3DModels, variant);
    }
}

Handle<Object> DynamicDecorController::FindDecorParent(RoomReferenceID room) const {
    // In these two rooms decor goes under the model's first child, so the order of the children
    // matters there.
    const bool underFirstChild = room == RoomReferenceID::Kitchen || room == RoomReferenceID::Bathroom;
    for (const Handle<Object>& model : roomModelsHolder->Children()) {
        // Models are matched by object name, so renaming one in the scene without its enum name
        // cuts the room off from its decor.
        if (!model->IsActive() || model->name != EnumName(ModelOf(room))) continue;
        return underFirstChild ? model->Child(0) : *model;
    }
    return nullptr;
}

}  // namespace customization
