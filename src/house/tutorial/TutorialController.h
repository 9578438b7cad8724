#pragma once

#include "engine/scene/Component.h"
#include "house/tutorial/TutorialChannels.h"

namespace house {

/// Gives the pet the one mood that each room of the tutorial cures, and holds the ways in which the tutorial
/// ends, be it played through or skipped. The steps in between are the rooms' own.
class TutorialController : public Component, public TutorialChannels {
public:
    /// From `Complete` until the level-up ceremony covers the room, which can then be left unseen.
    static constexpr float leaveRoomSeconds = 1.1f;

    static bool IsReplay();
    /// Loads the house anew, as it is on any other day.
    static void EndReplay();
    /// Saves the tutorial as done and opens the level-up. `Constants::tutorial` stays set until the first
    /// world.
    static void Complete();
    /// There the candy follows the level-up.
    static void ReturnToLivingroom();

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetTutorialForRoom(ModelReferenceId room);

    bool alreadyPlayedIntroAnimation = false;
};

}  // namespace house
