/*
 * Drives a level's hint animators from two static channels, one to show and one to hide. Rope cuts
 * are passed on to the hide channel, where they meet the reports of trigger zones, so one handler
 * deals with both by comparing names. Both handlers first check the level id held in the first
 * LevelTutorial entry.
 */
#include "minigames/swingfall/SwingfallTutorialController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/rope/RopeCutter.h"

namespace minigames {
namespace {

const ComponentRegistration<SwingfallTutorialController> registration;

// One way to end a hint: in this level, a report of this rope or zone name starts the fade after
// the delay.
struct FadeOut {
    int level;
    std::string_view cause;
    float delaySeconds;
};

constexpr std::string_view zone = SwingfallTutorialController::zoneName;
constexpr auto fadeOuts = std::to_array<FadeOut>({
    {5, "Rope5_1", 2},
    {10, "Rope10_3", 1},
    {11, "Rope11_1", 1},
    {13, zone, 0.1f},
    {19, zone, 3},
    {27, "Rope27_2", 1},
    {35, zone, 1},
    {42, zone, 3},
    {52, zone, 1},
    {59, zone, 1},
    {106, zone, 1},
});

}  // namespace

void LevelTutorial::Describe(Schema<LevelTutorial>& schema) {
    schema.Required("levelID", &LevelTutorial::levelID);
    schema.Required("tutorialAnimationGroups", &LevelTutorial::tutorialAnimationGroups);
}

void SwingfallTutorialController::Describe(Schema<SwingfallTutorialController>& schema) {
    schema.Required("levelTutorials", &SwingfallTutorialController::levelTutorials);
}

void SwingfallTutorialController::OnEnable() {
    showTutorialEvent.Add(this, &SwingfallTutorialController::ShowTutorial);
    hideTutorialEvent.Add(this, &SwingfallTutorialController::HideTutorial);
    RopeCutter::cuttingEvent.Add(this, [](const std::string& rope) { hideTutorialEvent.Raise(rope); });
}

void SwingfallTutorialController::OnDisable() {
    // The first two channels belong to this class and are emptied outright; from the cutter's
    // channel this object removes just its own listener.
    showTutorialEvent.Clear();
    hideTutorialEvent.Clear();
    RopeCutter::cuttingEvent.Remove(this);
}

void SwingfallTutorialController::ShowTutorial(int level) {
    // The first frame raises level 1 whatever level is loaded, so a controller for another level
    // has to ignore it.
    if (level != LevelId()) return;
    if (level == 1) Group(0).SetTrigger("MoveHandLevel1");
    // Level 5 needs a second animator in its group, since Group looks it up with at(), which
    // throws when the index is out of range.
    if (level == 5) Group(1).SetTrigger("FadeInTextImage");
}

void SwingfallTutorialController::HideTutorial(const std::string& objectName) {
    // This hint is switched off at once, with no fade and no delay.
    if (LevelId() == 1 && objectName == "Rope1_1") Group(0).Owner().SetActive(false);
    for (const FadeOut& fadeOut : fadeOuts) {
        // In level 10, cutting "Rope10_3" starts the fade one second later; cutting another rope
        // matches no row and changes nothing.
        if (fadeOut.level == LevelId() && fadeOut.cause == objectName)
            CallAfter(fadeOut.delaySeconds, [this] { Group(0).SetTrigger("FadeOutTextImage"); });
    }
}

}  // namespace minigames
