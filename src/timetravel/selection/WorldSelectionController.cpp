/*
 * Keeps the worlds and their unlocked flags, unlocks them by level or on request, and loads the
 * centred one. Enabling subscribes to the carousel and the selection channels, restores the saved
 * flags and then looks for one world to unlock. The carousel's event sets currentWorldIndex, on
 * which both WorldIsBought and OpenSelectedWorld act. While a locker waits to open, blockClick
 * turns away requests to open a world.
 */
#include "timetravel/selection/WorldSelectionController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedFlags.h"
#include "framework/core/SavedKeys.h"
#include "framework/ui/PanelCarousel.h"
#include "framework/ui/UIManager.h"
#include "progression/EnergyManager.h"
#include "progression/ProgressManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "timetravel/selection/WorldSelectionUIChannels.h"
#include "timetravel/worlds/WorldTable.h"

namespace timetravel {
namespace {

const ComponentRegistration<WorldSelectionController> registration;

constexpr std::string_view unlockedWorldsKey = "UnlockedWorlds";
constexpr std::string_view firstTimeKey = "FirstTimeWorldSelection";
constexpr std::string_view openLockerAnimationTrigger = "OpenLocker";
/// Long enough for the loader to close.
constexpr float secondsBeforeLockerOpens = 1.5f;
constexpr float leastSleepForTrip = 30;

// A panel past the end of worldTable stays silent, where at() would throw.
void PlayWorldSound(int panel) {
    if (panel < std::ssize(worldTable)) PlaySound(worldTable.at(panel).selectionSound);
}

/// Offers a remedy when the pet is too tired.
bool CheckReadyToTravel() {
    // This refusal is only logged. Tiredness, below, is the one that opens a dialog.
    if (!Constants::tm_ropeIsCut) {
        Log::Info("TIME MACHINE PROGRESS NOT FULL - {}",
                  progression::ProgressManager::Instance()->ReturnTimeMachineProgress());
        return false;
    }
    const float sleep =
        progression::EnergyManager::Instance()->CurrentEnergy(progression::RoomProgressId::Bedroom);
    // Exactly 30 is enough to travel, and 29.9 is not.
    if (sleep < leastSleepForTrip) {
        Log::Info("NOT ENOUGH SLEEP - {}", sleep);
        UIManager::Instance()->ActivateDialog(DialogReferenceId::ToTiredDialog);
        return false;
    }
    return true;
}

}  // namespace

void WorldSelectionController::SelectableWorld::Describe(Schema<SelectableWorld>& schema) {
    schema.Required("worldName", &SelectableWorld::worldName);
    schema.Required("worldReferenceId", &SelectableWorld::worldReferenceId);
    schema.Required("lockedUntilLevelObj", &SelectableWorld::lockedUntilLevelObj);
    schema.Required("unlockAtLevelTXT", &SelectableWorld::unlockAtLevelTXT);
    schema.Field("unlockAtLevel", &SelectableWorld::unlockAtLevel);
    schema.Field("unlocked", &SelectableWorld::unlocked);
}

void WorldSelectionController::Describe(Schema<WorldSelectionController>& schema) {
    schema.Required("panelCarousel", &WorldSelectionController::panelCarousel);
    schema.Required("selectableWorlds", &WorldSelectionController::selectableWorlds);
    schema.Operation("UnlockAllWolrds", &WorldSelectionController::UnlockAllWolrds);
}

void WorldSelectionController::OnEnable() {
    Constants::fromWorld = true;
    PanelCarousel::updateWorldUIEvent.Add(this, &WorldSelectionController::UpdateWorldSelectionUI);
    openSelectedWorldEvent.Add(this, &WorldSelectionController::OpenSelectedWorld);
    unlockWorldEvent.Add(this, &WorldSelectionController::WorldIsBought);
    panelCarousel->useSwipeGestures = !Constants::tutorial;
    services::AdsManager::Instance()->LoadAd(services::GameAds::RewardedSpecAnimations());
    SetWorldsStatus();
}

void WorldSelectionController::OnDisable() {
    PanelCarousel::updateWorldUIEvent.Clear();
    openSelectedWorldEvent.Clear();
    unlockWorldEvent.Clear();
    // Lowered here as well, so that a locker's wait cut short by disabling cannot leave the next
    // showing blocked.
    blockClick = false;
}

// The lockers are drawn from the saved flags before UnlockWorld runs. A world whose level has just
// been reached therefore still shows its locker, which can then be seen to open.
void WorldSelectionController::SetWorldsStatus() {
    LoadUnlockedWorlds();
    for (const SelectableWorld& world : selectableWorlds) {
        world.unlockAtLevelTXT->SetText(std::to_string(world.unlockAtLevel));
        world.lockedUntilLevelObj->SetActive(!world.unlocked);
    }
    UnlockWorld();
}

// On the first run the flags set in the content are saved, so that the load below has a record to
// read. Later runs skip this and keep the player's progress.
void WorldSelectionController::LoadUnlockedWorlds() {
    if (!PlayerPrefs::HasKey(firstTimeKey)) {
        PlayerPrefs::SetString(firstTimeKey, "set");
        SaveUnlockedWorlds();
    }
    LoadFlags(unlockedWorldsKey, selectableWorlds, &SelectableWorld::unlocked);
}

void WorldSelectionController::SaveUnlockedWorlds() const {
    SaveFlags(unlockedWorldsKey, selectableWorlds, &SelectableWorld::unlocked);
}

// Takes the first locked world in panel order whose level is reached, and leaves others for later
// showings. At level 10, with locked worlds at 5 and 8 in that order, this showing unlocks the
// first and the next one the second. The flag is saved by RemoveLockerFromWorld after its wait, so
// until then the stored record still has the world locked.
void WorldSelectionController::UnlockWorld() {
    const auto reached = std::ranges::find_if(selectableWorlds, [](const SelectableWorld& world) {
        return !world.unlocked && world.unlockAtLevel <= Constants::level;
    });
    if (reached == selectableWorlds.end()) return;
    reached->unlocked = true;
    // The distance from the start of the list is the world's panel number.
    PlayerPrefs::SetInt(SavedKeys::worldStartingPanel, static_cast<int>(reached - selectableWorlds.begin()));
    Start(RemoveLockerFromWorld(reached->lockedUntilLevelObj));
}

// Saves at once instead of waiting for the locker, so the unlocking is kept even if the animation
// is never reached. The event updates the play button straight away, though blockClick still holds
// back a tap until the locker opens.
void WorldSelectionController::WorldIsBought() {
    SelectableWorld& world = selectableWorlds.at(currentWorldIndex);
    world.unlocked = true;
    SaveUnlockedWorlds();
    WorldSelectionUIChannels::setCentredWorldUnlockedEvent.Raise(true);
    Start(RemoveLockerFromWorld(world.lockedUntilLevelObj));
}

// Changes and saves only the flags. The lockers on screen follow when SetWorldsStatus next runs.
void WorldSelectionController::UnlockAllWolrds() {
    for (SelectableWorld& world : selectableWorlds) world.unlocked = true;
    SaveUnlockedWorlds();
}

// The locker is taken by value, so the coroutine holds its own handle across the wait instead of a
// reference into the list.
Sequence WorldSelectionController::RemoveLockerFromWorld(Handle<Object> locker) {
    blockClick = true;
    co_await Seconds(secondsBeforeLockerOpens);
    locker->Get<Animator>()->SetTrigger(openLockerAnimationTrigger);
    SaveUnlockedWorlds();
    blockClick = false;
}

// The index is the panel's number and also the place in selectableWorlds, so it must lie within
// that list or at() throws. It is stored first, so that later requests act on the world now
// centred.
void WorldSelectionController::UpdateWorldSelectionUI(int index) {
    currentWorldIndex = index;
    WorldSelectionUIChannels::setCurrentWorldDataEvent.Raise(selectableWorlds.at(index).worldName, index);
    WorldSelectionUIChannels::setCentredWorldUnlockedEvent.Raise(IsWorldUnlocked(index));
    PlayWorldSound(index);
}

void WorldSelectionController::OpenSelectedWorld() {
    if (blockClick) return;
    // The tutorial passes both the lock and the travel checks. Otherwise the lock is tested first,
    // so a locked world never brings up the offer for a tired pet.
    if (Constants::tutorial) {
        services::AnalyticsManager::Instance()->LogFTUEEvent("ftu1_013_Egypt_play");
    } else if (!IsWorldUnlocked(currentWorldIndex) || !CheckReadyToTravel()) {
        return;
    }
    PlaySound(SoundList::UIClick_General);

    const WorldEntry* listed =
        FindWorld(&WorldEntry::scene, selectableWorlds.at(currentWorldIndex).worldReferenceId);
    // A scene that the table does not list falls back to the table's first entry. The world and
    // the scene are both read from this one entry, so selectedWorld always matches what is loaded.
    const WorldEntry& destination = listed ? *listed : worldTable.front();
    Constants::selectedWorld = destination.world;
    PlayerPrefs::SetInt(SavedKeys::worldStartingPanel, currentWorldIndex);
    UIManager::Instance()->LoadWorld(destination.scene);
}

}  // namespace timetravel
