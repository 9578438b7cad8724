#include "framework/scenes/SceneManager.h"

#include <stdexcept>

#include "engine/assets/ComponentRegistration.h"
#include "framework/assets/AddressableManager.h"
#include "framework/core/Constants.h"

namespace framework {
namespace {

const ComponentRegistration<SceneManager> registration;

/// No loader follows the loading scene into an arcade game, so without this its art would only flash.
constexpr float arcadeLoadingSeconds = 0.6f;

void Load(SceneReferenceId scene) {
    World::Current().LoadScene(std::string(EnumName(scene)));
}

void UnblockInput() {
    Constants::blockClickOn3DObjects = false;
    Constants::blockClickOnUI = false;
    Constants::dialogActive = false;
}

}  // namespace

SceneReferenceId SceneManager::GetActiveSceneReferenceId() {
    const std::string& name = World::Current().SceneName();
    const std::optional<SceneReferenceId> scene = ParseEnum<SceneReferenceId>(name);
    if (!scene) throw std::invalid_argument(fmt::format("The scene \"{}\" has no SceneReferenceId", name));
    return *scene;
}

bool SceneManager::IsActive(SceneReferenceId scene) {
    return World::Current().SceneName() == EnumName(scene);
}

bool SceneManager::IsArcadeScene(SceneReferenceId scene) {
    using enum SceneReferenceId;
    return scene == Connect4_Scene || scene == GetItRight_Scene || scene == RocketGame_Scene ||
           scene == WhackGame_Scene;
}

void SceneManager::OnWake() {
    Singleton::OnWake();
    Owner().KeepAcrossScenes();
    World::Current().sceneActivatedEvent.Add(this, &SceneManager::OnSceneActivated);
}

void SceneManager::OnFirstFrame() {
    ActivateScene(SceneReferenceId::Main_Scene);
}

void SceneManager::ActivateScene(SceneReferenceId sceneToLoad) {
    if (IsSwitching()) return;
    destination = sceneToLoad;
    UnblockInput();
    Load(SceneReferenceId::Loading_Scene);
    Start(LoadSceneAsync(sceneToLoad));
}

Sequence SceneManager::LoadSceneAsync(SceneReferenceId sceneToLoad) {
    co_await Until([] { return IsActive(SceneReferenceId::Loading_Scene); });
    // The old scene had the rest of a frame in which to block it again.
    UnblockInput();
    if (IsArcadeScene(sceneToLoad)) co_await RealSeconds(arcadeLoadingSeconds);
    Load(sceneToLoad);
}

// The count is armed before any of the scene's objects wakes, so that none of their loads is missed.
void SceneManager::OnSceneActivated() {
    if (!destination || !IsActive(*destination)) return;
    if (!IsArcadeScene(*destination)) AddressableManager::Current()->GetRequiredAssetsOnSceneStart();
    destination.reset();
}

}  // namespace framework
