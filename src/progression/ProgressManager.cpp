/*
 * Accumulates XP and charge, saves them, and turns full ones into a level-up or a time machine
 * window. OnFirstFrame loads the saved values, and WaitForMainScene then reads the curves and sets
 * allowCheck, before which OnUpdate does nothing. From then on each frame compares the points with
 * the curves and starts a sequence when one is full. The two allow flags keep a second sequence of
 * the same kind from starting while one runs.
 */
#include "progression/ProgressManager.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "framework/assets/AddressableManager.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "progression/Amounts.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "timetravel/timemachine/CandyAndTimeMachineChannels.h"

namespace progression {
namespace {

using services::AdsManager;
using services::GameAds;
using timetravel::CandyAndTimeMachineChannels;

const ComponentRegistration<ProgressManager> registration;

struct SavedValue {
    std::string_view key;
    int fallback;
    int lowest;
};

/// In the order of SaveType.
constexpr SavedValue savedValues[] = {{"Progress", 1, 0}, {"Level", 1, 1}, {"TimeMachineXP", 0, 0}};

// Has to be above 1: the smoothed ratio only approaches its target, so with a cap of 1 it would
// not pass 1 and no level would fill. From 0 towards 1.1 it passes 1 in the 23rd frame.
constexpr float fullestRatio = 1.1f;
/// The share of its gap that the smoothed ratio closes in a frame.
constexpr float ratioSmoothing = 0.1f;
constexpr float closeEnough = 0.001f;
constexpr int windowCountdown = 10;

// 50 points of 200 give 0.25, and 300 of 200 are cut from 1.5 to 1.1. A curve of 0, as before the
// config is read, gives 0 instead of a division by zero.
float Ratio(int points, float curve) {
    return curve > 0 ? std::min(static_cast<float>(points) / curve, fullestRatio) : 0;
}

bool InMainScene() {
    return SceneManager::IsActive(SceneReferenceId::Main_Scene);
}

/// The main scene is up, has shown its first room and is not being left.
bool HouseIsShown() {
    return InMainScene() && !SceneManager::Instance()->IsSwitching() && !AddressableManager::IsLoaderOpen() &&
           UIManager::Instance()->wakeUpCharacter;
}

bool CeremonyCanOpen() {
    return HouseIsShown() && !AddressableManager::Instance()->addressablesIsLoading &&
           !Constants::dialogActive;
}

}  // namespace

void ProgressManager::Describe(Schema<ProgressManager>& schema) {
    schema.Field("levelIncDelay", &ProgressManager::levelIncDelay);
}

void ProgressManager::UpdateProgress(int value) {
    if (Constants::tutorialFromSettings) return;
    // Added as doubles, so the sum can't overflow an int before it is limited.
    xpPoints = SaturatedAmount(static_cast<double>(xpPoints) + value);
    SaveProgress(SaveType::Progress);
    // The charge gets the half rounded up: 5 XP add 5 - 2 = 3.
    if (!Constants::tutorial) UpdateTimeMachineProgress(value - value / 2);
}

void ProgressManager::UpdateTimeMachineProgress(int value) {
    timeMachineXpPoints = SaturatedAmount(static_cast<double>(timeMachineXpPoints) + value);
    AnnounceCharge();
}

float ProgressManager::MaxLevelPoints() const {
    // A scale of 100 and a progression of 1.5 ask for 225 XP at level 2.
    return std::floor(levelCurve.scale *
                      std::pow(levelCurve.progression, static_cast<float>(Constants::level)));
}

float ProgressManager::MaxTimeMachinePoints() const {
    // The scale is added here, not multiplied: 50 and a progression of 2 give 58 at level 3.
    return std::floor(chargeCurve.scale +
                      std::pow(chargeCurve.progression, static_cast<float>(Constants::level)));
}

void ProgressManager::SaveProgress(SaveType type) const {
    // One index picks both the key and the value, so this order must match SaveType and
    // savedValues.
    const int values[] = {xpPoints, Constants::level, timeMachineXpPoints};
    const auto index = static_cast<size_t>(type);
    PlayerPrefs::SetInt(savedValues[index].key, values[index]);
}

int ProgressManager::LoadedProgress(SaveType type) {
    const SavedValue& saved = savedValues[static_cast<size_t>(type)];
    return SavedAmount(saved.key, saved.fallback, saved.lowest);
}

void ProgressManager::OnFirstFrame() {
    xpPoints = LoadedProgress(SaveType::Progress);
    timeMachineXpPoints = LoadedProgress(SaveType::TimeMachine);
    Constants::level = LoadedProgress(SaveType::Level);
    progressIsLoaded = true;
    Log::Info("Curretn xp  {}", xpPoints);
    Start(WaitForMainScene());
}

void ProgressManager::OnUpdate() {
    if (!allowCheck) return;
    const float target = Ratio(xpPoints, MaxLevelPoints());
    // Listeners see the smoothed ratio while it climbs; once the gap is within closeEnough, the
    // exact target stays.
    levelProgress = target;
    incrementRatio += (target - incrementRatio) * ratioSmoothing;
    RecomputeTimeMachineProgress();

    if (incrementRatio > 1) CheckLevelUp();
    CheckTimeMachine();
    if (target - incrementRatio > closeEnough) {
        levelProgress = incrementRatio;
        progressValueChangedEvent.Raise();
    }
}

void ProgressManager::OnPause(bool paused) {
    // Before loading, the members still hold their initial zeros, which would overwrite the saved
    // progress.
    if (!paused || !progressIsLoaded) return;
    for (const SaveType type : EnumValues<SaveType>()) SaveProgress(type);
}

Sequence ProgressManager::WaitForMainScene() {
    co_await Until(InMainScene);
    const auto needRCData = services::AnalyticsManager::RemoteConfig().Return_economy_needs();
    const auto timeTravelRCData = services::AnalyticsManager::RemoteConfig().Return_economy_time_travel_xp();
    levelCurve = {static_cast<float>(needRCData.xp_scale), static_cast<float>(needRCData.xp_progression)};
    chargeCurve = {static_cast<float>(timeTravelRCData.time_travel_scale),
                   static_cast<float>(timeTravelRCData.time_travel_progression)};
    // Set last, because OnUpdate uses the curves as soon as it sees this.
    allowCheck = true;
}

void ProgressManager::RecomputeTimeMachineProgress() {
    timeMachineProgress = allowCheck ? Ratio(timeMachineXpPoints, MaxTimeMachinePoints()) : 0;
}

void ProgressManager::AnnounceCharge() {
    SaveProgress(SaveType::TimeMachine);
    RecomputeTimeMachineProgress();
    if (InMainScene()) timeMachineProgressChangedEvent.Raise();
}

bool ProgressManager::CanLevelUp() const {
    return allowLevelUp && CeremonyCanOpen() && !Constants::tutorial && !Constants::inShower &&
           !Constants::isUsingSink;
}

void ProgressManager::CheckLevelUp() {
    // The smoothed ratio lags behind, so the XP itself is checked too, with one point of leeway:
    // 99 of 100 pass, 98 do not. A refused level-up is tried again each frame.
    if (!CanLevelUp() || MaxLevelPoints() - 1 > static_cast<float>(xpPoints)) return;
    allowLevelUp = false;
    Start(IncrementProgress());
    progressValueChangedEvent.Raise();
}

Sequence ProgressManager::IncrementProgress() {
    // Requested ahead of the delay, to give the ads time to load before the dialog offers them.
    AdsManager::Instance()->LoadAd(GameAds::InterstitialLevelUp());
    AdsManager::Instance()->LoadAd(GameAds::RewardedLvlUpDoubleReward());
    if (!Constants::tutorial) {
        co_await Seconds(levelIncDelay);
        // Another dialog or a scene switch may have begun during the delay. The tutorial skips
        // both waits.
        if (!CeremonyCanOpen()) co_await Until(CeremonyCanOpen);
    }
    UpdateLevel();
}

void ProgressManager::UpdateLevel() {
    // XP beyond the requirement is dropped: 230 of 225 leave 0, not 5. The level has to rise
    // before the dialog is activated, since LevelUpDialog computes its reward from it.
    xpPoints = 0;
    ++Constants::level;
    incrementRatio = 0;
    levelProgress = 0;
    SaveProgress(SaveType::Level);
    SaveProgress(SaveType::Progress);
    progressValueChangedEvent.Raise();
    // The charge's curve has grown with the level.
    AnnounceCharge();
    UIManager::Instance()->ActivateDialog(DialogReferenceId::LevelUpDialog);
    allowLevelUp = true;
}

bool ProgressManager::TimeMachineEnabled() const {
    const bool petIsAround = !Constants::isSleeping && !Constants::fromWorld;
    return allowTimeMachineActivation && HouseIsShown() && !Constants::tutorial && petIsAround &&
           Constants::currentRoom == ModelReferenceId::LivingroomModel;
}

void ProgressManager::CheckTimeMachine() {
    // A charge of exactly 1 is not yet full. A full one stays ready until the pet and the room
    // allow the window.
    timeMachineIsReady = timeMachineProgress > 1;
    if (!timeMachineIsReady || !TimeMachineEnabled()) return;
    allowTimeMachineActivation = false;
    timeMachineIsReady = false;
    Start(ActivateTimeMachineSequence());
}

Sequence ProgressManager::ActivateTimeMachineSequence() {
    // The time machine tells a new window from a running one by the flag, so it is set afterwards.
    CandyAndTimeMachineChannels::startCandySequenceEvent.Raise();
    timeMachineActive = true;
    timeMachineProgress = 1;
    co_await Seconds(0.1f);

    // Counting from 10 to 0 inclusive makes 11 waits of a second. A cleared timeMachineActive is
    // noticed after the current wait, and a level-up ceremony stops the count while it is open.
    for (int countdown = windowCountdown; countdown >= 0 && timeMachineActive; --countdown) {
        co_await Seconds(1);
        while (Constants::isLevelingUp) co_await NextFrame();
    }

    // However the window ended, the charge restarts from zero, so points earned while it was open
    // are lost as well. Zero is saved only by AnnounceCharge below; a run that ends earlier keeps
    // the full charge.
    timeMachineXpPoints = 0;
    timeMachineProgress = 0;
    timeMachineActive = false;
    allowTimeMachineActivation = true;
    CandyAndTimeMachineChannels::candyNotCutEvent.Raise();
    AnnounceCharge();
}

}  // namespace progression
