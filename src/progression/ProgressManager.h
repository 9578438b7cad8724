#pragma once

#include "framework/core/Singleton.h"
#include "progression/ProgressChannels.h"

namespace progression {

/// Turns XP into levels, and half of it into the time machine's charge. A full level opens the level-up
/// ceremony; a full charge opens the short window in which the candy can be cut. One lives for the whole run.
class ProgressManager : public Singleton<ProgressManager>, public ProgressChannels {
public:
    enum class SaveType { Progress, Level, TimeMachine };

    Channel<> progressValueChangedEvent;
    /// Raised only in the main scene.
    Channel<> timeMachineProgressChangedEvent;

    static void Describe(Schema<ProgressManager>& schema);

    /// Grants XP.
    void UpdateProgress(int value);
    void UpdateTimeMachineProgress(int value);
    void TutorialLevelUp() { Start(IncrementProgress()); }

    /// The XP and the charge that the current level must exceed.
    float MaxLevelPoints() const;
    float MaxTimeMachinePoints() const;
    /// Both from 0 to 1.1.
    float ReturnLevelProgress() const { return levelProgress; }
    float ReturnTimeMachineProgress() const { return timeMachineProgress; }

    void SaveProgress(SaveType type) const;
    static int LoadedProgress(SaveType type);

    /// True while the window is open; the time machine clears it when the candy is cut.
    bool timeMachineActive = false;

private:
    struct Curve {
        float scale = 0;
        float progression = 0;
    };

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    Sequence WaitForMainScene();
    void RecomputeTimeMachineProgress();
    void AnnounceCharge();
    bool CanLevelUp() const;
    void CheckLevelUp();
    Sequence IncrementProgress();
    void UpdateLevel();
    bool TimeMachineEnabled() const;
    void CheckTimeMachine();
    Sequence ActivateTimeMachineSequence();

    /// Seconds from a full level to its ceremony.
    float levelIncDelay = 1;

    int xpPoints = 0;
    int timeMachineXpPoints = 0;
    float levelProgress = 0;
    /// Follows the level's progress smoothly; the level is full when this passes 1.
    float incrementRatio = 0;
    float timeMachineProgress = 0;
    Curve levelCurve;
    Curve chargeCurve;
    bool progressIsLoaded = false;
    /// The curves have been read.
    bool allowCheck = false;
    bool allowLevelUp = true;
    bool allowTimeMachineActivation = true;
};

}  // namespace progression
