#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/Identifiers.h"
#include "timetravel/worlds/WorldItemsChannels.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace timetravel {

/// A visit to a world: the arrival, the six tasks with their saved flags, and the candy that ends it.
/// WorldController adds the taps.
class WorldItems : public Component, public WorldItemsChannels {
public:
    /// One task.
    struct WorldItem {
        static void Describe(Schema<WorldItem>& schema);

        /// The name of the object that is tapped for it.
        std::string itemName;
        bool itemCollected = false;
        Handle<Object> checkmark;
    };

    static void Describe(Schema<WorldItems>& schema);

protected:
    /// The task that a level of the rope game completes.
    static constexpr std::string_view candyName = "SwingfallCandy";

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// Tells the progress bar that it may ask for the count.
    void SetWorldItems();
    /// No task may begin during another, or once the visit is ending.
    bool IsBusy() const { return runningAnimation || visitIsEnding; }
    void BeginEnding();

    /// Waits for the pet's state `animationName` to play, then counts the task.
    Sequence WaitForWorldAnimation(std::string animationName, std::string itemName);
    /// The close button: it cancels a performance, or else leaves the world. The second press of a quick
    /// double press only cancels, so that stopping a performance does not end the visit.
    void CancelWorldAnimationAndReturnToIdle();

    Handle<Object> rwAdObject;
    Handle<Animator> handPointer;

private:
    void LoadProgress() { progressCounter = GetCompletedTasks(); }
    int GetCompletedTasks();
    void LoadCompletedTasks();
    void SaveCompletedTask() const;
    WorldItem* GetWorldItem(std::string_view itemName);
    bool ItemIsCollected(std::string_view itemName);
    /// Marks and saves a task. False when it was done already, or is none.
    bool CollectItem(std::string_view itemName);

    void SetRunningAnimation(bool running);
    void EndWorldAnimation();
    void AllowTouchingPet(bool allowed);

    Sequence StartWorldIntroSeqence();
    Sequence WorldCompletedCollectCandy();
    Sequence ShowWorldRewardsDialog();

    std::vector<WorldItem> worldItems;
    Handle<Animator> candyAnimator;
    /// Off while the pet performs, since its reaction to a tap would leave the props to play alone.
    Handle<Collider> petCollider;

    bool runningAnimation = false;
    bool justCancelled = false;
    bool visitIsEnding = false;
    int progressCounter = 0;
};

}  // namespace timetravel
