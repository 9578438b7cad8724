/*
 * Records the callbacks that components receive and compares their order on activation,
 * destruction, scene loads, pauses and quitting. Recorders append their object's name and the step
 * to one list shared by the tests, and TakeSteps hands it over and empties it, so an expectation
 * covers what happened since the last take. The final test uses no recorder and checks loads by
 * address instead.
 */
#include <gmock/gmock.h>

#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/LoadRequest.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> steps;

/// Notes its steps, and runs `onStep` in each.
class StepRecorder : public Component {
public:
    std::function<void(std::string_view)> onStep;

private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    void Note(std::string_view step) {
        // Noted before the hook runs, so the step is kept even if the hook throws, and it stands
        // ahead of any steps that the hook sets off.
        steps.push_back(fmt::format("{} {}", Owner().name, step));
        if (onStep) onStep(step);
    }
};

// Constructed during static initialisation, and so before a test builds its first text that names
// StepRecorder.
const ComponentRegistration<StepRecorder> registration;

class Lifecycle : public WorldTest {
protected:
    Lifecycle() { steps.clear(); }

    static std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

    // Only A is switched off. B is asleep just because its parent is, so activating A is enough to
    // wake both.
    Object& BuildHiddenPair() {
        return Build("{name: A, active: false, StepRecorder: , children: {B: {StepRecorder: }}}");
    }
};

TEST_F(Lifecycle, ActivationIsSynchronousParentsFirstAndOnlyOnAChange) {
    Object& pair = BuildHiddenPair();
    StepFrames(1);
    EXPECT_THAT(TakeSteps(), IsEmpty());

    pair.SetActive(true);
    // No change, so it must add nothing to the list.
    pair.SetActive(true);
    // Read without stepping a frame: wake and enable have to happen inside SetActive itself.
    EXPECT_THAT(TakeSteps(), ElementsAre("A wake", "A enable", "B wake", "B enable"));
    StepFrames(1);
    EXPECT_THAT(TakeSteps(), ElementsAre("A first", "B first", "A update", "B update"));

    pair.SetActive(false);
    pair.SetActive(true);
    StepFrames(1);
    // Wake and first are missing here, as both have already been given; enable and disable come
    // again with the change.
    EXPECT_THAT(TakeSteps(),
                ElementsAre("A disable", "B disable", "A enable", "B enable", "A update", "B update"));
}

TEST_F(Lifecycle, AnObjectThatHidesItselfInItsEnableKeepsItsChildrenAsleep) {
    Object& pair = BuildHiddenPair();
    pair.Get<StepRecorder>()->onStep = [&pair](std::string_view step) {
        // Hiding A sets off its disable step, which enters this hook again and must pass through
        // without effect.
        if (step != "enable") return;
        EXPECT_EQ(Find("A"), Handle(pair));
        pair.SetActive(false);
    };
    pair.SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("A wake", "A enable", "A disable"));
    // Find passes over hidden objects, so B is not found although it still exists below A.
    EXPECT_FALSE(Find("B"));
}

TEST_F(Lifecycle, HandlesReadAsNoneFromTheEndOfTheFrameOfDestruction) {
    const Handle<Object> pair = BuildHiddenPair();
    const Handle<StepRecorder> inner = pair->Child(0).Get<StepRecorder>();
    pair->SetActive(true);
    pair->Destroy();
    // Destroy leaves the object in place until the frame ends, unlike DestroyNow, so the handle
    // still holds here.
    EXPECT_TRUE(inner);
    StepFrames(1);
    EXPECT_FALSE(pair || inner);
    EXPECT_THROW(inner->Owner(), std::logic_error);
}

TEST_F(Lifecycle, AStepMayDestroyItsOwnObjectOrThrowWithoutHarmingOthers) {
    Object& first = Build("{name: A, StepRecorder: }");
    Object& second = Build("{name: B, StepRecorder: }");
    Build("{name: C, StepRecorder: }");
    StepFrames(1);
    // Drops the wake, enable, first and update steps, so that the hooks below meet the components
    // in the middle of their lives.
    TakeSteps();
    // The hook also runs in the disable and destroy steps that it causes. The nested DestroyNow
    // calls must add no further steps.
    first.Get<StepRecorder>()->onStep = [&first](std::string_view) { first.DestroyNow(); };
    second.Get<StepRecorder>()->onStep = [](std::string_view step) {
        if (step == "update") throw std::runtime_error("broken");
    };
    StepFrames(1);
    // B's exception is caught and kept for TakeExceptions, and C still gets its update in the same
    // frame.
    EXPECT_THAT(TakeSteps(), ElementsAre("A update", "A disable", "A destroy", "B update", "C update"));
    EXPECT_THAT(TakeExceptions(), ElementsAre("broken"));
}

TEST_F(Lifecycle, ASceneLoadDisablesTheOldThenWakesAllTheNewAndKeepsSurvivors) {
    content.AddFile("test/Next.scene.yaml", "children: {X: {StepRecorder: }, Y: {StepRecorder: }}");
    Build("{name: Old, StepRecorder: }");
    const Handle<Object> survivor = Build("{keepAcrossScenes: true}");
    // Adds the bare scene name to the list, which shows where the event falls among the steps. The
    // survivor owns the listener, so it lasts through the change of scene.
    world.sceneActivatedEvent.Add(survivor.Get(), [this] { steps.push_back(world.SceneName()); });
    TakeSteps();

    world.LoadScene("Next");
    // LoadScene only asks for the change; the old scene stays untouched until the next frame.
    EXPECT_THAT(steps, IsEmpty());
    StepFrames(1);
    // The event comes after the old scene has gone and before the new one wakes. All of the new
    // scene is awake before its first steps, and its first update falls in the same frame.
    EXPECT_THAT(TakeSteps(), ElementsAre("Old disable", "Old destroy", "Next", "X wake", "X enable", "Y wake",
                                         "Y enable", "X first", "Y first", "X update", "Y update"));
    EXPECT_TRUE(survivor);
}

TEST_F(Lifecycle, PausesComeInPairsAndQuitComesBeforeDisable) {
    Build("{name: A, StepRecorder: }");
    TakeSteps();
    // The world is not paused yet, so this is no change and gives no resume; likewise the second
    // of the two calls below gives no second pause.
    world.SetPaused(false);
    world.SetPaused(true);
    world.SetPaused(true);
    StepFrames(5);
    // No frame ran before the pause, so five paused frames must leave the clock at its start.
    EXPECT_EQ(Time::Now(), 0);
    world.SetPaused(false);
    world.Quit();
    EXPECT_THAT(TakeSteps(), ElementsAre("A pause", "A resume", "A quit", "A disable", "A destroy"));
}

TEST_F(Lifecycle, ALoadByAddressCompletesLaterAndIsDroppedWithItsParent) {
    content.AddFile("test/Thing.template.yaml", "{active: false, position: [1, 2, 3]}");
    Object& kept = Build("{position: [10, 0, 0]}");
    Object& lost = Build("{}");
    const LoadRequest good("test/Thing", kept);
    const LoadRequest dropped("test/Thing", lost);
    const LoadRequest missing("test/Nothing", kept);
    // Destroyed while its request is still waiting, so that request has to finish without a
    // result.
    lost.DestroyNow();
    EXPECT_FALSE(good.IsDone());

    StepFrames(1);
    // The template's position counts from its parent: 10 + 1 = 11 across, with 2 and 3 unchanged.
    EXPECT_EQ(good.Result()->Position(), Vec3(11, 2, 3));
    EXPECT_FALSE(good.Result()->IsActive());
    EXPECT_TRUE(dropped.IsDone() && !dropped.Result());
    // An unknown address also ends as done with no result, so a caller that waits is not left
    // hanging; the address goes to the log.
    EXPECT_TRUE(missing.IsDone() && !missing.Result());
    EXPECT_TRUE(WasLogged("test/Nothing"));
}

}  // namespace
