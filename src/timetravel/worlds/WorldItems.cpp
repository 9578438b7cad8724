/*
 * Keeps the record of a world's tasks and runs the timed scenes around them: the entrance, the
 * wait for a performance, and the candy at the end. Items are loaded from PlayerPrefs, marked when
 * a performance finishes or the rope game has been played, and saved again at once. When the count
 * reaches tasksPerWorld, the candy sequence starts and leads to the rewards dialog. The flags
 * runningAnimation, visitIsEnding and justCancelled decide what the close button may do meanwhile.
 */
#include "timetravel/worlds/WorldItems.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/ui/UIManager.h"
#include "house/pet/AnimationManager.h"
#include "timetravel/worlds/ShelvesController.h"
#include "timetravel/worlds/WorldTable.h"
#include "timetravel/worlds/WorldUI.h"
#include "timetravel/worlds/WorldVFXChannels.h"

namespace timetravel {
namespace {

using AnimationVFX = WorldVFXChannels::AnimationVFX;

/// How long after a cancelled performance the close button waits before it may leave the world.
constexpr float secondsBeforeCloseLeaves = 0.6f;

house::AnimationManager& Pet() {
    return *house::AnimationManager::_instance;
}

void SetCompletedItem(const WorldItems::WorldItem& item) {
    if (item.checkmark) item.checkmark->SetActive(item.itemCollected);
}

}  // namespace

void WorldItems::WorldItem::Describe(Schema<WorldItem>& schema) {
    schema.Required("itemName", &WorldItem::itemName);
    schema.Field("checkmark", &WorldItem::checkmark);
}

void WorldItems::Describe(Schema<WorldItems>& schema) {
    schema.Required("worldItems", &WorldItems::worldItems);
    schema.Required("rwAdObject", &WorldItems::rwAdObject);
    schema.Required("candyAnimator", &WorldItems::candyAnimator);
    schema.Required("petCollider", &WorldItems::petCollider);
    schema.Field("handPointer", &WorldItems::handPointer);
}

void WorldItems::OnEnable() {
    if (std::exchange(Constants::tutorial, false)) Constants::tutorial_secondTimeMainRoom = true;

    // Coming back from the rope game continues the same visit: the saved tasks stay and the
    // entrance is skipped. Any other arrival starts with no tasks done.
    if (Constants::fromSwingfall) {
        ShelvesController::setShelvesStateEvent.Raise(true);
    } else {
        PlayerPrefs::DeleteKey(WorldTasksKey(Constants::selectedWorld));
        Start(StartWorldIntroSeqence());
    }
}

void WorldItems::OnUpdate() {
    if (Input::KeyWentUp(Key::L) && !IsBusy()) Start(WorldCompletedCollectCandy());
}

void WorldItems::OnDisable() {
    // Cleared on the way out, so that the next arrival counts as a fresh visit unless the flag is
    // set again.
    Constants::fromSwingfall = false;
    listenersAddedForWorldUIEvent.Remove(this);
}

void WorldItems::SetWorldItems() {
    Constants::tm_ropeIsCut = false;
    listenersAddedForWorldUIEvent.Add(this, &WorldItems::LoadProgress);
    // Set last, when the listener is already in place.
    worldItemsScriptLoaded = true;
}

void WorldItems::BeginEnding() {
    visitIsEnding = true;
    AllowTouchingPet(false);
}

// Loads first, since CollectItem relies on the flags to tell whether the candy is new, and counts
// last, so that a candy just earned is included.
int WorldItems::GetCompletedTasks() {
    LoadCompletedTasks();
    // The exchange clears the flag even if the candy was collected before, so one game can't be
    // credited twice.
    const bool earnedCandy = std::exchange(Constants::playedSwingfall, false) && CollectItem(candyName);
    const auto count = static_cast<int>(std::ranges::count(worldItems, true, &WorldItem::itemCollected));
    // Only a newly earned candy may start the ending here. Loading a world whose tasks were all
    // done already doesn't play it again.
    if (earnedCandy && count == tasksPerWorld) Start(WorldCompletedCollectCandy());

    Log::Info("COUNTER - {}", count);
    updateWorldProgressEvent.Raise(static_cast<float>(count));
    return count;
}

// Flags belong to items by their index in worldItems, not by name. Changing the order of that list
// would hand saved checkmarks to other items. The padding gives items without a saved flag false,
// as after the key has been deleted.
void WorldItems::LoadCompletedTasks() {
    const std::vector<bool> flags = PlayerPrefs::GetPaddedBoolArray(
        WorldTasksKey(Constants::selectedWorld), false, static_cast<int>(worldItems.size()));
    for (size_t index = 0; index < worldItems.size(); ++index) {
        WorldItem& item = worldItems[index];
        item.itemCollected = flags[index];
        Log::Info("LoadCompletedTasks - {}", item.itemCollected);
        SetCompletedItem(item);
    }
}

void WorldItems::SaveCompletedTask() const {
    std::vector<bool> flags;
    for (const WorldItem& item : worldItems) {
        Log::Info("SaveCompletedTask - {}", item.itemCollected);
        flags.push_back(item.itemCollected);
    }
    PlayerPrefs::SetBoolArray(WorldTasksKey(Constants::selectedWorld), flags);
}

WorldItems::WorldItem* WorldItems::GetWorldItem(std::string_view itemName) {
    const auto item = std::ranges::find(worldItems, itemName, &WorldItem::itemName);
    return item == worldItems.end() ? nullptr : &*item;
}

bool WorldItems::ItemIsCollected(std::string_view itemName) {
    const WorldItem* item = GetWorldItem(itemName);
    return item && item->itemCollected;
}

// Returns true only when the item is newly collected, which is what callers use to count it once.
// An unknown name and a repeat both give false and save nothing.
bool WorldItems::CollectItem(std::string_view itemName) {
    WorldItem* item = GetWorldItem(itemName);
    if (!item || item->itemCollected) return false;

    item->itemCollected = true;
    SetCompletedItem(*item);
    SaveCompletedTask();
    return true;
}

// Takes its strings by value because it goes on running after the caller's own have gone.
Sequence WorldItems::WaitForWorldAnimation(std::string animationName, std::string itemName) {
    constexpr float checkmarkDelaySeconds = 0.6f;

    SetRunningAnimation(true);
    co_await Pet().characterAnimator->UntilInState(animationName);
    // The length can be read only now, once the animator has entered the awaited state; earlier it
    // would belong to another one.
    co_await Seconds(Pet().characterAnimator->StateLength());
    ShelvesController::setShelvesStateEvent.Raise(true);
    Pet().PlayInstantIdle();

    // The pause is only for a checkmark about to appear, so a repeated performance ends without
    // it.
    if (!ItemIsCollected(itemName)) co_await Seconds(checkmarkDelaySeconds);
    // Has to come before the candy sequence starts, because it makes the pet touchable again and
    // BeginEnding must have the last word on that.
    EndWorldAnimation();
    if (!CollectItem(itemName)) co_return;

    updateWorldProgressEvent.Raise(static_cast<float>(++progressCounter));
    if (progressCounter == tasksPerWorld) Start(WorldCompletedCollectCandy());
}

// Close works in two steps: during a performance it only cancels, otherwise it leaves the world. A
// press 0.4 seconds after a cancel is ignored, and one after 0.7 seconds leaves.
void WorldItems::CancelWorldAnimationAndReturnToIdle() {
    if (visitIsEnding || justCancelled) return;

    if (runningAnimation) {
        // Also ends WaitForWorldAnimation, so a cancelled performance doesn't collect its item.
        // The timer below must be started after this.
        StopAllSequences();
        StopAllSounds();
        Pet().PlayInstantIdle();
        ShelvesController::setShelvesStateEvent.Raise(true);
        EndWorldAnimation();
        justCancelled = true;
        CallAfter(secondsBeforeCloseLeaves, [this] { justCancelled = false; });
    } else {
        BeginEnding();
        // Lets the next visit offer the video again.
        Constants::videoWatchedInWorld = false;
        UIManager::Instance()->LoadMainScene();
    }
}

void WorldItems::SetRunningAnimation(bool running) {
    runningAnimation = running;
    AllowTouchingPet(!running);
}

void WorldItems::EndWorldAnimation() {
    SetRunningAnimation(false);
    WorldVFXChannels::disableVFXEvent.Raise();
}

void WorldItems::AllowTouchingPet(bool allowed) {
    petCollider->SetEnabled(allowed);
}

// The waits add up: the portal opens at 2 seconds, the pet comes out at 3, the second effect
// follows at 3.3, and control returns at about 6.17. Until then the pet can't be touched, and the
// shelves and close button are called up only at the end.
Sequence WorldItems::StartWorldIntroSeqence() {
    constexpr int onItsWayAnimationID = 1002;
    constexpr int outOfPortalAnimationID = 117;

    AllowTouchingPet(false);
    Pet().PlayTutorialStartAnimation(onItsWayAnimationID);
    co_await Seconds(2);
    WorldVFXChannels::enableVFXEvent.Raise(AnimationVFX::World_Portal);
    PlaySound(SoundList::World_Enter_Intro);
    co_await Seconds(1);
    Pet().PlayTutorialStartAnimation(outOfPortalAnimationID);
    co_await Seconds(0.3f);
    WorldVFXChannels::enableVFXEvent.Raise(AnimationVFX::World_Portal_Out_Effect);
    co_await Seconds(2.867f);

    Pet().PlayIdle();
    AllowTouchingPet(true);
    ShelvesController::setShelvesStateEvent.Raise(true);
    WorldUI::setCloseButtonEvent.Raise(true);
}

Sequence WorldItems::WorldCompletedCollectCandy() {
    constexpr float candyFlightSeconds = 2.167f;

    // Done before the first wait, so that close can't leave the world while the candy is on its
    // way.
    BeginEnding();
    co_await Seconds(1);
    WorldUI::animateWorldBoxEvent.Raise();
    ShelvesController::setShelvesStateEvent.Raise(false);
    Pet().characterAnimator->SetBool("IsWaitingForCandy", true);
    Pet().characterAnimator->SetTrigger("TimeMachineStart");
    Pet().PlayInteractiveAnimation(AnimationsList::TimeMachineStart);
    co_await Seconds(1.5f);

    candyAnimator->SetTrigger("CandyFiredBack");
    // The pet starts eating only when the candy's flight is over, so this time has to fit the
    // CandyFiredBack animation.
    co_await Seconds(candyFlightSeconds);
    Pet().characterAnimator->SetTrigger("Eat");
    Pet().PlayInteractiveAnimation(AnimationsList::EatingIdle);
    PlaySound(SoundList::Kitchen_Eating);
    co_await Seconds(1.5f);
    Start(ShowWorldRewardsDialog());
}

Sequence WorldItems::ShowWorldRewardsDialog() {
    co_await Seconds(0.5f);
    // This ending doesn't pass through the close button's branch, so the video flag is cleared
    // here too.
    Constants::videoWatchedInWorld = false;
    UIManager::Instance()->ActivateDialog(DialogReferenceId::WorldRewardsDialog);
}

}  // namespace timetravel
