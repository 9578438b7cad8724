/*
 * Runs the minigame from loading a level to leaving for the world scene. PlayLevel activates a
 * level and starts InitLevel, which waits for the asset, opens the covers and restarts the timer.
 * A win saves the result and leads to the dialog, while a miss closes the covers, removes the
 * level and plays it again. These steps are sequences sharing one name, so switching levels can
 * cancel whatever is pending. Levels hang below the owner, and the owner having no children is the
 * sign that the old one is gone.
 */
#include "minigames/swingfall/SwingfallController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/ClickEffect.h"
#include "engine/rope/RopeCutter.h"
#include "framework/assets/AddressableManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/Timer.h"
#include "framework/ui/UIManager.h"
#include "minigames/swingfall/Stars.h"
#include "minigames/swingfall/SwingfallConstants.h"

namespace minigames {
namespace {

const ComponentRegistration<SwingfallController> registration;

constexpr std::string_view initializedKey = "SwingfallInitialized";
// An index counted from 0, so fetching begins with the seventh level.
constexpr int firstFetchedIndex = 6;

/// The name of every sequence that belongs to one attempt at a level.
constexpr std::string_view attempt = "Attempt";
constexpr float coversOpeningSeconds = 0.4f;
constexpr float coversClosingSeconds = 0.7f;
constexpr float celebrationSeconds = 2;
constexpr float restartDelaySeconds = 1;
constexpr float coveredAfterMissSeconds = 1.1f;

void PlaySwingfallThemeMusic() {
    const int draw = Random::Range(0, 100);
    MusicList track = MusicList::Swingfall_GameplayMusic_3;
    // Below 30 gives the first track, from 30 to 59 the second, and the rest the third. A draw of
    // 45 plays the second.
    if (draw < 60)
        track = draw < 30 ? MusicList::Swingfall_GameplayMusic_1 : MusicList::Swingfall_GameplayMusic_2;
    AudioManager::Instance()->PlayMusic(track);
}

}  // namespace

void SwingfallGraphics::Describe(Schema<SwingfallGraphics>& schema) {
    schema.Required("worldRefId", &SwingfallGraphics::worldRefId);
    schema.Required("backgroundSprite", &SwingfallGraphics::backgroundSprite);
    schema.Required("coverBackgroundSprite", &SwingfallGraphics::coverBackgroundSprite);
    schema.Required("standSprite", &SwingfallGraphics::standSprite);
}

void SwingfallController::Describe(Schema<SwingfallController>& schema) {
    schema.Required("levels", &SwingfallController::levels);
    schema.Field("swingfallGraphics", &SwingfallController::swingfallGraphics);
    schema.Required("boxCoversAnim", &SwingfallController::boxCoversAnim);
    schema.Required("backgroundImage", &SwingfallController::backgroundImage);
    schema.Required("coverBackgroundImage", &SwingfallController::coverBackgroundImage);
    schema.Required("effectController", &SwingfallController::effectController);
    schema.Required("inputController", &SwingfallController::inputController);
    schema.Field("loadLevelFromAddressables", &SwingfallController::loadLevelFromAddressables);
    schema.Field("saveProgress", &SwingfallController::saveProgress);
    schema.Operation("PlayNextLevel", &SwingfallController::PlayNextLevel);
}

// Static, so that pieces such as SliderHook can ask without holding the controller. Pausing is not
// covered here: RefreshControls adds that.
bool SwingfallController::TakesPlayInput() {
    return !Constants::dialogActive && !SwingfallConstants::levelCompleted &&
           !AddressableManager::IsLoaderOpen();
}

void SwingfallController::LoadSelectedWorld() {
    UIManager& ui = *UIManager::Instance();
    switch (Constants::selectedWorld) {
        case WorldRefId::Egypt: return ui.LoadWorld(SceneReferenceId::Egypt_Scene);
        case WorldRefId::Future: return ui.LoadWorld(SceneReferenceId::Future_Scene);
        case WorldRefId::Pirate: return ui.LoadWorld(SceneReferenceId::Pirate_Scene);
        case WorldRefId::Greece: return ui.LoadWorld(SceneReferenceId::Greece_Scene);
        case WorldRefId::Stone: return ui.LoadWorld(SceneReferenceId::Stone_Scene);
        case WorldRefId::NoWorld: return ui.LoadMainScene();
    }
}

Level& SwingfallController::LastLevelPlayed() {
    // The first level in list order that is not completed, even if later ones are. When all are
    // done it is the last, so the list must not be empty.
    const auto open = std::ranges::find(*levels, false, &Level::isCompleted);
    if (open != levels->end()) return *open;
    Log::Info("All levels completed!");
    return levels->back();
}

// Null when the world has no entry. The pointer leads into the list itself, so it holds only while
// the list is left unchanged.
const SwingfallGraphics* SwingfallController::GraphicsOf(WorldRefId world) const {
    const auto found = std::ranges::find(swingfallGraphics, world, &SwingfallGraphics::worldRefId);
    return found == swingfallGraphics.end() ? nullptr : &*found;
}

void SwingfallController::PlayLevel(Level& level) {
    // Set first, as completing and restarting both work on this pointer.
    currentLevel = &level;
    ActivateLevel(level);
    Start(InitLevel(), attempt);
}

void SwingfallController::SwitchToLevel(int levelId) {
    const auto level = std::ranges::find(*levels, levelId, &Level::levelId);
    // An unknown id returns before anything is stopped, so the running attempt goes on.
    if (level == levels->end()) return;
    // A restart or dialog still waiting would otherwise act on the new level.
    Stop(attempt);
    if (currentLevel) DeactivateLevel(*currentLevel);
    PlayLevel(*level);
}

void SwingfallController::LevelCompleted() {
    currentLevel->isCompleted = true;
    // Keeps the best result: after 3 stars earlier, an attempt with 1 leaves 3. Both fields must
    // be set before the save below.
    currentLevel->starsCollected =
        std::max(currentLevel->starsCollected, Stars::staticNumberOfStarsCollected);
    Timer::stopTimerEvent.Raise();
    if (saveProgress) SwingfallSaveHelper::SaveData(*levels);
    Start(ShowLevelCompleted(), attempt);
}

void SwingfallController::ResetLevel(bool fromLevelCompleted) {
    // After a completed level, nothing on this path removes the old one. DeactivateLevel has to be
    // called for it separately, or the wait for an empty owner does not end.
    Start(fromLevelCompleted ? ResetLevel_LevelCompleted() : ResetCurrentLevel(), attempt);
}

void SwingfallController::DeactivateLevel(const Level& level) {
    DeactivateObject(activeLevels, level.levelId);
    RemoveCompletedLevel(level);
}

void SwingfallController::PauseGame(bool pause) {
    paused = pause;
    // A scale of 0 makes the frame time 0, which the pieces that move per frame check for.
    Time::SetScale(pause ? 0 : 1);
    RefreshControls();
}

void SwingfallController::QuitSwingfall() {
    LoadSelectedWorld();
    Constants::fromSwingfall = true;
    // Closing a dialog that was never shown would still click.
    if (SwingfallConstants::levelCompleted) {
        UIManager::Instance()->DeactivateDialog(DialogReferenceId::SwingfallLevelCompleted,
                                                DialogDeactivation::Instant);
    }
}

void SwingfallController::OnEnable() {
    SetGraphics(Constants::selectedWorld);
    Constants::fromSwingfall = true;
    // Must precede PlayFirstLevel, which picks the level by its completed flag.
    if (saveProgress) SwingfallSaveHelper::LoadData(*levels);
    if (loadLevelFromAddressables) Start(PlayFirstLevel(), attempt);
    PlaySwingfallThemeMusic();
}

void SwingfallController::OnUpdate() {
    // Asked in every frame, because the dialog, completion and loader states change without
    // telling the controller.
    RefreshControls();
    if (!Constants::dialogActive)
        UIManager::Instance()->CheckBackButtonPress(this, &SwingfallController::ActivateQuitMiniGameDialog);
}

void SwingfallController::OnDisable() {
    // The time scale is global, so leaving while paused would freeze whatever comes next.
    if (paused) Time::SetScale(1);
}

void SwingfallController::SetGraphics(WorldRefId world) {
    const SwingfallGraphics* graphics = GraphicsOf(world);
    // A world without graphics keeps the images that are already set.
    if (!graphics) return;
    backgroundImage->sprite = graphics->backgroundSprite;
    coverBackgroundImage->sprite = graphics->coverBackgroundSprite;
}

void SwingfallController::ActivateLevel(const Level& level) {
    ActivateObject(level.addressablePath, Owner(), activeLevels, level.levelId);
    if (PlayerPrefs::HasKey(initializedKey)) return;
    // Marked before the fetch begins, so it is started once and not again on later visits, even if
    // it was broken off.
    PlayerPrefs::SetString(initializedKey, "set");
    Start(FetchLaterLevels());
}

void SwingfallController::RemoveCompletedLevel(const Level& level) {
    activeLevels.Remove(level.levelId);
    // Every child goes, whichever level it belongs to, so nothing lasting may be placed below the
    // owner.
    for (const Handle<Object>& child : Owner().Children()) child->Destroy();
}

void SwingfallController::ActivateQuitMiniGameDialog() {
    UIManager::Instance()->ActivateDialog(DialogReferenceId::MiniGamesQuit);
}

void SwingfallController::RefreshControls() {
    // Both the cutting effect and the input follow this one condition, so they cannot get out of
    // step.
    const bool playing = !paused && TakesPlayInput();
    effectController->SetEnabled(playing);
    inputController->SetEnabled(playing);
}

void SwingfallController::CloseCovers() {
    boxCoversAnim->SetBool("BoxCovers", true);
    UIManager::Instance()->DeactivateAllUI();
}

// The loader waits for the level and the screen. The level is held back until the player can see it, or its
// spider and its timed stars would have a head start.
Sequence SwingfallController::PlayFirstLevel() {
    Level& level = LastLevelPlayed();
    co_await NextFrame();
    LoadAtPath(level.addressablePath, Owner(), activeLevels, level.levelId, [](bool /*success*/) {});
    UIManager::Instance()->ActivateUI(UserInterfaceReferenceId::SwingfallUI);
    co_await Until([] { return !AddressableManager::IsLoaderOpen(); });
    PlayLevel(level);
}

Sequence SwingfallController::InitLevel() {
    // The covers stay shut and the timer untouched until the level is there.
    co_await Until([this] { return assetLoaded; });
    // Started, not awaited: the timer below begins as the covers start to move, not 0.4 seconds
    // later.
    Start(OpenCovers(), attempt);
    // Stopping first ends a timer left over from the attempt before.
    Timer::stopTimerEvent.Raise();
    Timer::startTimerEvent.Raise();
}

Sequence SwingfallController::OpenCovers() {
    boxCoversAnim->SetBool("BoxCovers", false);
    co_await Seconds(coversOpeningSeconds);
    UIManager::Instance()->ActivateUI(UserInterfaceReferenceId::SwingfallUI);
    // A row of stars that stayed enabled does not reset itself, so a new attempt has to tell it.
    Stars::resetCollectedStarsEvent.Raise();
}

// One at a time, so that play goes on smoothly, and into a hidden holder, where the copies cannot act.
Sequence SwingfallController::FetchLaterLevels() {
    const Handle<Object> holder = Object::Create("FetchedLevels");
    holder->SetActive(false);
    // Ten levels mean indexes 6 to 9. With six or fewer the loop does nothing.
    for (int index = firstFetchedIndex; index < GetNumberOfLevels(); ++index) {
        DownloadAtPath((*levels)[index].addressablePath, holder);
        co_await RealSeconds(0.1f);
        // Only the download is wanted, so the copies are thrown away at once.
        for (const Handle<Object>& copy : holder->Children()) copy->Destroy();
    }
    holder->Destroy();
}

Sequence SwingfallController::ShowLevelCompleted() {
    // The dialog comes 2.7 seconds after the win: 2 to celebrate and 0.7 for the covers to close.
    co_await Seconds(celebrationSeconds);
    CloseCovers();
    co_await Seconds(coversClosingSeconds);
    UIManager::Instance()->ActivateDialog(DialogReferenceId::SwingfallLevelCompleted);
}

Sequence SwingfallController::ResetLevel_LevelCompleted() {
    co_await Seconds(restartDelaySeconds);
    CloseCovers();
    co_await PlayAgainOnceUnloaded();
}

Sequence SwingfallController::ResetCurrentLevel() {
    co_await Seconds(restartDelaySeconds);
    CloseCovers();
    // The level is removed 2.1 seconds after the miss, 1.1 of them behind the covers, so that the
    // player does not see it vanish.
    co_await Seconds(coveredAfterMissSeconds);
    DeactivateLevel(*currentLevel);
    co_await PlayAgainOnceUnloaded();
}

Sequence SwingfallController::PlayAgainOnceUnloaded() {
    // Destroyed children may linger for a while, and a level activated too early would share the
    // owner with the old one.
    co_await Until([this] { return Owner().ChildCount() == 0; });
    PlayLevel(*currentLevel);
}

}  // namespace minigames
