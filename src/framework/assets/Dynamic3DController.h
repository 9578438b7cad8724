#pragma once

#include "framework/assets/Catalogue.h"
#include "framework/assets/DynamicHelper.h"

namespace framework {

/// A scene's model loader: it shows one room or world of the catalogue at a time, under its own object.
class Dynamic3DController : public DynamicHelper {
public:
    static inline Channel<ModelReferenceId> activate3DModelEvent;
    static inline Channel<ModelReferenceId> deactivate3DModelEvent;
    static inline Channel<> deactivateAllModels;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ActivateModel(ModelReferenceId model);
    void DeactivateModel(ModelReferenceId model);
    void DeactivateAllModels();
    void LoadModelIntoMemory(ModelReferenceId model);
    void PreloadModels(SceneReferenceId scene);
    Sequence ActivateModelsOnSceneStart(SceneReferenceId scene);

    ModelContainer modelContainer;
    ItemCache available3DModels;
};

}  // namespace framework
