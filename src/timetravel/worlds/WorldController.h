#pragma once

#include <array>

#include "framework/audio/MusicList.h"
#include "framework/audio/SoundList.h"
#include "framework/core/AnimationsList.h"
#include "framework/input/RaycastFunctions.h"
#include "timetravel/worlds/WorldItems.h"
#include "timetravel/worlds/WorldVFXChannels.h"

namespace timetravel {

/// What the pet does with one prop.
struct Performance {
    std::string_view itemName;
    AnimationsList animation;
    WorldVFXChannels::AnimationVFX effect;
    /// The state of the pet's animator whose end completes the task.
    std::string_view stateName;
    SoundList sound;
};

/// All that tells one world from another in code.
struct WorldScript {
    MusicList theme;
    /// Offered for a rewarded video.
    Performance special;
    std::array<Performance, 4> plain;
};

/// Plays a world by its script: the tune, a performance for each tapped prop, and the way to the rope game.
/// The five worlds are in WorldScripts.cpp.
class WorldController : public WorldItems {
public:
    static void Describe(Schema<WorldController>& schema);

protected:
    explicit WorldController(const WorldScript& worldScript) : script(worldScript) {}

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    void RaycastFunction_OnRaycastHit(RaycastData tap);
    void ClickedOn3DObject(const Object& tapped);
    void Perform(const Performance& performance);
    void LeaveForRopeGame();
    void HideHandPointer();

    void SetRewardedVideoObject();
    void PlaySpecialAnimation();
    void VideoWatchedRewardUser();

    const WorldScript& script;
    Handle<Camera> mainCameraRef;
    /// The video was on offer when the world opened. One that loads later is not asked for.
    bool isAdPreloaded = false;
};

}  // namespace timetravel
