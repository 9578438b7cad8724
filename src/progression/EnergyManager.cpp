/*
 * Holds the four needs as whole numbers and lets time, care and play move them. LoadInMainScene
 * brings in the intervals and the saved values, then starts the one-second EnergyTimer and settles
 * the time away through CheckAfterPause, as a return from a pause does later. Once loaded, a need
 * changes only in IncreaseEnergy or DecreaseEnergy, which clamp the value and refresh the moods;
 * OnUpdate merely eases the shown values after them. Until needsAreLoaded is set, no needs are
 * saved and pauses are ignored.
 */
#include "progression/EnergyManager.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Lighting.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "framework/core/SavedMoment.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "house/bedroom/BedroomChannels.h"
#include "house/pet/CharacterChannels.h"
#include "house/rooms/NightDayCycleChannels.h"
#include "progression/Amounts.h"
#include "progression/ProgressManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace progression {
namespace {

using enum RoomProgressId;

const ComponentRegistration<EnergyManager> registration;

struct NeedRules {
    RoomProgressId room;
    std::string_view key;
    int startValue;
    int tutorialStartValue;
    /// The tutorial pays a fixed amount for each step, however much it restores.
    int tutorialXp;
};

// IncreaseEnergy indexes this table by RoomProgressId, so the rows must keep the order of its
// values.
constexpr NeedRules needRules[] = {
    {Livingroom, "LivingroomEnergy", 90, 35, 25},
    {Kitchen, "KitchenEnergy", 45, 0, 25},
    {Bathroom, "BathroomEnergy", 100, 0, 15},
    {Bedroom, "BedroomEnergy", 25, 0, 35},
};

constexpr std::string_view exitTimeKey = "OldTimeExit";
constexpr int moodThreshold = 30;
constexpr float secondsBeforeLoading = 2;
constexpr float closeEnough = 0.01f;

// Unfinished points are dropped, and the cap comes before the cast so that a very long absence
// still fits an int. At 60 seconds a point, 150 seconds give 2 and ten hours give 100, not 600. An
// interval of 0 gives no points instead of dividing by it.
int PointsIn(int64_t seconds, int secondsPerPoint) {
    return secondsPerPoint > 0
               ? static_cast<int>(std::min<int64_t>(seconds / secondsPerPoint, EnergyManager::full))
               : 0;
}

int PointsPlayed(float seconds, float secondsPerPoint) {
    return secondsPerPoint > 0 ? RoundToInt(std::max(seconds, 0.0f) / secondsPerPoint) : 0;
}

}  // namespace

void EnergyManager::Describe(Schema<EnergyManager>& schema) {
    schema.Field("livingroomModifier", &EnergyManager::livingroomModifier);
    schema.Field("kitchenModifier", &EnergyManager::kitchenModifier);
    schema.Field("bedroomModifier", &EnergyManager::bedroomModifier);
    schema.Field("lightsOnColor", &EnergyManager::lightsOnColor);
    schema.Field("lightsOffColor", &EnergyManager::lightsOffColor);
    schema.Field("lerpSpeed", &EnergyManager::lerpSpeed);
}

// Outside the tutorial, XP follows what is really restored, not what was offered: a need at 95
// given 10 rises by 5 and pays 5. A full need pays nothing, and a negative value restores nothing.
void EnergyManager::IncreaseEnergy(RoomProgressId room, int value) {
    Need& need = NeedOf(room);
    if (need.held < full) {
        const int restored = std::clamp(value, 0, full - need.held);
        const int xp = Constants::tutorial ? needRules[static_cast<size_t>(room)].tutorialXp : restored;
        if (const Handle<ProgressManager> progress = ProgressManager::Current()) progress->UpdateProgress(xp);
        need.held += restored;
        // The food or the coins that paid for it are saved in this frame.
        SaveNeeds();
    }
    // Stands outside the block above, so that a potion given to a sleeping pet that is already
    // full wakes it too.
    if (room == Bedroom && need.held == full && Constants::isSleeping) Start(WakeUpOnceInRoom());
    UpdateMoods();
}

// Saves nothing itself; the loss reaches the saved needs at the next restored point, pause, quit
// or disable.
void EnergyManager::DecreaseEnergy(RoomProgressId room, int value) {
    Need& need = NeedOf(room);
    need.held -= std::clamp(value, 0, need.held);
    UpdateMoods();
}

void EnergyManager::AddFullEnergyForEveryRoomOnTutorialSkip() {
    for (const RoomProgressId room : {Kitchen, Bathroom, Bedroom}) IncreaseEnergy(room, full);
}

void EnergyManager::UpdateEnergyProgress(const std::function<void(float, RoomProgressId)>& callback,
                                         RoomProgressId room) const {
    callback(static_cast<float>(NeedOf(room).held), room);
}

void EnergyManager::SetAmbientLight(bool state) const {
    Lighting::SetAmbient(state ? lightsOnColor : lightsOffColor);
    house::NightDayCycleChannels::setNightStateEvent.Raise(!state);
}

void EnergyManager::OnUpdate() {
    for (const NeedRules& rules : needRules) {
        Need& need = NeedOf(rules.room);
        const float gap = static_cast<float>(need.held) - need.shown;
        if (std::abs(gap) <= closeEnough) continue;
        // A fixed share per frame: with 0.05, a gap of 40 closes by 2, then by 1.9. As shown
        // starts at -1, even a need held at 0 raises the event at least once.
        need.shown += gap * lerpSpeed;
        updateProgressEvent.Raise(need.shown, rules.room);
    }
}

void EnergyManager::OnPause(bool paused) {
    if (!needsAreLoaded) return;
    if (paused) {
        // Comes first because SaveEnergyAndExit writes the preferences out.
        SaveSleeping();
        SaveEnergyAndExit();
    } else {
        CheckAfterPause();
        // CheckAfterPause leaves the flag set during the tutorial, so it is cleared here.
        Constants::playedVideoGame = false;
    }
}

void EnergyManager::OnQuit() {
    SaveSleeping();
    SaveEnergyAndExit();
}

void EnergyManager::OnDisable() {
    SaveEnergyAndExit();
    checkEnergyEvent.Clear();
}

Sequence EnergyManager::LoadInMainScene() {
    co_await Until([] { return SceneManager::IsActive(SceneReferenceId::Main_Scene); });
    co_await Seconds(secondsBeforeLoading);

    const auto needRCData = services::AnalyticsManager::RemoteConfig().Return_economy_needs();
    NeedOf(Livingroom).secondsForDecreasing = needRCData.drains_one_in_sec.fun_need;
    NeedOf(Kitchen).secondsForDecreasing = needRCData.drains_one_in_sec.food_need;
    NeedOf(Bathroom).secondsForDecreasing = needRCData.drains_one_in_sec.bath_need;
    NeedOf(Bedroom).secondsForDecreasing = needRCData.drains_one_in_sec.sleep_need;
    secondsForIncreasingBedroom = needRCData.gains_one_in_sec.sleep_need;

    for (const NeedRules& rules : needRules) {
        const int startValue = Constants::tutorial ? rules.tutorialStartValue : rules.startValue;
        NeedOf(rules.room).held = SavedAmount(rules.key, startValue, 0, full);
    }
    needsAreLoaded = true;
    CallRepeating(1, 1, [this] { EnergyTimer(); });
    CheckAfterPause();
}

void EnergyManager::EnergyTimer() {
    for (const NeedRules& rules : needRules) {
        Need& need = NeedOf(rules.room);
        const bool resting = rules.room == Bedroom && Constants::isSleeping;
        // In a replay the pet may be rested already, and would wake before the potion has been shown.
        if (resting && Constants::tutorialFromSettings) continue;
        // With an interval of 30 the need changes on the 30th tick. The count carries over when
        // the pet falls asleep or wakes.
        if (++need.counter < (resting ? secondsForIncreasingBedroom : need.secondsForDecreasing)) continue;
        need.counter = 0;
        resting ? IncreaseEnergy(rules.room, 1) : DecreaseEnergy(rules.room, 1);
    }
}

void EnergyManager::CheckAfterPause() {
    if (Constants::tutorial) return;
    // Read once before any need changes: IncreaseEnergy saves a new exit time, after which the
    // absence would measure as 0.
    const int64_t secondsAway =
        SecondsSince(PlayerPrefs::GetString(exitTimeKey), platform::Device::Current().Now());

    Constants::playedVideoGame ? CheckLivingroomAfterMiniGame() : DrainFor(Livingroom, secondsAway);
    DrainFor(Kitchen, secondsAway);
    DrainFor(Bathroom, secondsAway);
    if (Constants::isSleeping) {
        IncreaseEnergy(Bedroom, PointsIn(secondsAway, secondsForIncreasingBedroom));
    } else {
        DrainFor(Bedroom, secondsAway);
    }
}

void EnergyManager::DrainFor(RoomProgressId room, int64_t secondsAway) {
    DecreaseEnergy(room, PointsIn(secondsAway, NeedOf(room).secondsForDecreasing));
}

void EnergyManager::CheckLivingroomAfterMiniGame() {
    // Both checkEnergyEvent and CheckAfterPause lead here, and taking the flag down makes one game
    // count once.
    if (!std::exchange(Constants::playedVideoGame, false)) return;
    const float played = Time::Now() - Constants::timeSinceMiniGameStart;
    const int fun = PointsPlayed(played, livingroomModifier);
    const int food = PointsPlayed(played, kitchenModifier);
    const int sleep = PointsPlayed(played, bedroomModifier);
    IncreaseEnergy(Livingroom, fun);
    DecreaseEnergy(Kitchen, food);
    DecreaseEnergy(Bedroom, sleep);
    Log::Info("<color=red>Add LIVINGROOM energy after mini game ----->> {}</color>", fun);
    Log::Info("<color=red>Remove KITCHEN energy after mini game ------> {}</color>", food);
    Log::Info("<color=red>Remove BEDROOM energy after mini game ------> {}</color>", sleep);
}

void EnergyManager::UpdateMoods() {
    Constants::isBored = NeedOf(Livingroom).held < moodThreshold;
    Constants::isHungry = NeedOf(Kitchen).held < moodThreshold;
    Constants::isDirty = NeedOf(Bathroom).held < moodThreshold;
    Constants::isSleepy = NeedOf(Bedroom).held < moodThreshold;
    // Within a run the dirt is set once on falling below 30, and can be set again only after the
    // need has been back at 30 or more.
    if (!Constants::isDirty) {
        dirtIsSet = false;
    } else if (!dirtIsSet && !Constants::tutorial) {
        MakeDirty();
    }
    // Ties go to the first room, and the cast relies on LowestEnergy having the order of needs.
    // Held values of 40, 20, 20 and 60 give index 1.
    lowestEnergy =
        static_cast<LowestEnergy>(std::ranges::min_element(needs, {}, &Need::held) - needs.begin());
}

void EnergyManager::MakeDirty() {
    house::CharacterChannels::setCharacterDirtyVFXEvent.Raise(true);
    house::CharacterChannels::activateDirtInTeethEvent.Raise();
    PlayerPrefs::SetString(dirtyTeethKey, "set");
    PlayerPrefs::SetString(dirtyCharacterKey, "set");
    dirtIsSet = true;
}

Sequence EnergyManager::WakeUpOnceInRoom() {
    // Sleep can fill during loading or while time away is settled, so the event is held back until
    // wakeUpCharacter is set.
    co_await Until([] { return UIManager::HasInstance() && UIManager::Current()->wakeUpCharacter; });
    house::BedroomChannels::wakeUpEvent.Raise();
}

// The tutorial saves no needs and starts over at the next run, which a sleeping pet could not do.
void EnergyManager::SaveSleeping() const {
    PlayerPrefs::SetBool(SavedKeys::sleeping, Constants::isSleeping && !Constants::tutorial);
}

void EnergyManager::SaveEnergyAndExit() const {
    SaveNeeds();
    PlayerPrefs::Save();
}

void EnergyManager::SaveNeeds() const {
    if (!needsAreLoaded || Constants::tutorial) return;
    // The moment is saved with the needs it belongs to; an older one would make the next
    // CheckAfterPause drain time that the values already include.
    PlayerPrefs::SetString(exitTimeKey, EncodeMoment(platform::Device::Current().Now()));
    for (const NeedRules& rules : needRules) PlayerPrefs::SetInt(rules.key, NeedOf(rules.room).held);
}

}  // namespace progression
