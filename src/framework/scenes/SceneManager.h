#pragma once

#include <optional>
#include <string_view>

#include "framework/core/Identifiers.h"
#include "framework/core/Singleton.h"

namespace framework {

/// Switches scenes by way of the loading scene. Its object, with all managers below it, lives for the whole
/// run, and on its first frame it heads for the main scene.
class SceneManager : public Singleton<SceneManager> {
public:
    /// The game's first scene, which comes before this manager and has no SceneReferenceId.
    static constexpr std::string_view ageGateScene = "AgeGate_Scene";

    /// Throws std::invalid_argument in a scene that is not named after an id.
    static SceneReferenceId GetActiveSceneReferenceId();
    static bool IsActive(SceneReferenceId scene);
    /// These four load nothing behind the loader.
    static bool IsArcadeScene(SceneReferenceId scene);

    /// Returns at once. A request made while a switch is running is ignored.
    void ActivateScene(SceneReferenceId sceneToLoad);
    bool IsSwitching() const { return destination.has_value(); }

private:
    void OnWake() override;
    void OnFirstFrame() override;

    Sequence LoadSceneAsync(SceneReferenceId sceneToLoad);
    void OnSceneActivated();

    std::optional<SceneReferenceId> destination;
};

}  // namespace framework
