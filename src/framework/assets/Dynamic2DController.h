#pragma once

#include "framework/assets/Catalogue.h"
#include "framework/assets/DynamicHelper.h"

namespace framework {

/// A scene's screen loader: it shows one screen of the catalogue at a time.
class Dynamic2DController : public DynamicHelper {
public:
    static inline Channel<UserInterfaceReferenceId> activateUserInterfaceEvent;
    static inline Channel<> deactivateAllUserInterfaces;

    static void Describe(Schema<Dynamic2DController>& schema);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ActivateUserInterface(UserInterfaceReferenceId screen);
    void DeactivateFullInterface();
    void LoadInterfaceIntoMemory(UserInterfaceReferenceId screen);
    void PreloadUserInterface(SceneReferenceId scene);
    Sequence ActivateUIOnSceneStart(SceneReferenceId scene);

    /// Holds all screens but the preloaded ones, which go under the loader's own object.
    Handle<Object> parentObject;

    UserInterfaceContainer userInterfaceContainer;
    ItemCache availableUserInterface;
};

}  // namespace framework
