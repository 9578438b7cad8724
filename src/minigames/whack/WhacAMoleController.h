#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "minigames/framework/ArcadeGame.h"
#include "minigames/whack/WhacRound.h"
#include "minigames/whack/WhacWaves.h"

namespace engine {
class Animator;
}

namespace minigames {

class CameraShake;
class WhacPosition;

/// Whac-a-mole. Characters pop out of the holes in waves and a tap swings a hammer. Enough hits on the
/// correct one clear a level; a hit on the wrong one, or the clock, ends the round.
class WhacAMoleController : public ArcadeGame {
public:
    static inline Handle<WhacAMoleController> instance;

    static void Describe(Schema<WhacAMoleController>& schema);

    WhacAMoleController();

    /// False before the start, in a pause and after the round's end.
    bool IsPlaying() const { return !blocker->IsActiveSelf(); }
    std::string SecondsText() const;
    std::string MonstersText() const;

    void AnimateHammer(int index);
    /// The same, for a button of the content.
    void WhackPositionClicked(int positionIndex) { AnimateHammer(positionIndex); }
    void GroundHit(Vec3 position) const;
    /// The hit's effects hang on `child`.
    void CorrectHitWithHammer(Object& child);
    void WrongHitWithHammer();

    Channel<> textChanged;

private:
    void OnWake() override { instance = this; }
    void OnFirstFrame() override;

    void StartGame() override;
    void RestartGame() override;
    void PauseGame() override;
    void UnpauseGame() override;
    void SuccessfulRevival() override;
    void UnsuccessfulRevival() override { ShowGameOver(); }

    void StartClock();
    void TimerTick();
    void ShowNext();
    void ShowPositions();
    void ShowHitEffects(Object& anchor) const;
    void CheckAndEndGame();
    void ShowGameOver() const;

    std::vector<Handle<WhacPosition>> whacPositions;
    /// By the holes' `positionIndex`.
    std::vector<Handle<Object>> hammerPositions;
    Asset<Template> hammerTemplate;
    Asset<Template> dustEffect;
    Asset<Template> dustCloudsEffect;
    Asset<Template> starObject;
    Asset<Template> hitObject;
    Handle<CameraShake> cameraShake;
    /// Stands in front of the holes while play is stopped.
    Handle<Object> blocker;
    Handle<Animator> waveAnimator;
    /// Seconds from one wave to the next.
    float pauseTime = 2;

    /// They keep their size from round to round.
    WhacWaves waves;
    WhacRound round;
    /// The holes whose hammer is still swinging.
    std::set<int> blockedPositions;
};

}  // namespace minigames
