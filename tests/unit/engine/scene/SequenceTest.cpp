/*
 * Checks when coroutines started on a component run, how their waits nest and what ends them.
 * Walker supplies the coroutines and counts their progress in fields shared by all sequences on
 * the same walker, so an expected count is often a sum over several. Frames last a sixtieth of a
 * second.
 */
#include <gmock/gmock.h>

#include "support/WorldTest.h"

using namespace engine;

namespace {

class Walker : public Component {
public:
    Sequence Walk(int count, float pause) {
        for (int step = 0; step < count; ++step) {
            // Counted before the wait, so Start alone already brings the first step. With a count
            // of 0 the body never waits.
            ++steps;
            co_await Seconds(pause);
        }
    }

    Sequence WalkTwice(int count) {
        co_await Walk(count, 0.5f);
        co_await Walk(count, 0.5f);
        finished = true;
    }

    Sequence Do(std::function<void()> action) {
        // One wait before the action and one after it: steps shows that the action returned, and
        // finished that the sequence lived past its next wait.
        co_await NextFrame();
        action();
        ++steps;
        co_await NextFrame();
        finished = true;
    }

    int steps = 0;
    bool finished = false;
};

class Sequences : public WorldTest {
protected:
    Walker& walker = Object::Create("Walker").Add<Walker>();
};

TEST_F(Sequences, RunAtOnceAndWaitExactFramesAlsoWhenNested) {
    walker.Start(walker.WalkTwice(2));
    EXPECT_EQ(walker.steps, 1);
    // Two walks of two steps make four waits of 0.5 seconds, 30 frames each, so the end comes in
    // frame 120 exactly.
    StepFrames(119);
    EXPECT_FALSE(walker.finished);
    StepFrames(1);
    EXPECT_TRUE(walker.finished);
}

TEST_F(Sequences, EveryWaitYieldsEvenForASequenceThatHasNothingToDo) {
    walker.Start(walker.WalkTwice(0));
    StepFrames(1);
    EXPECT_FALSE(walker.finished);
    // Neither inner walk waits, yet awaiting each one costs a frame, so two are needed.
    StepFrames(1);
    EXPECT_TRUE(walker.finished);
}

TEST_F(Sequences, EndOnDeactivationEvenLaterInTheSameFrameAndStayEnded) {
    Walker& other = Object::Create("Other").Add<Walker>();
    // This sequence starts first, so in the next frame its action runs before the walk would
    // resume. Switching the walker back on must not revive the walk, which stays at the step it
    // took on starting.
    other.Start(other.Do([this] {
        walker.Owner().SetActive(false);
        walker.Owner().SetActive(true);
    }));
    const SequenceHandle walk = walker.Start(walker.Walk(10, 0));
    StepFrames(5);
    EXPECT_EQ(walker.steps, 1);
    EXPECT_FALSE(walk.IsRunning());
}

TEST_F(Sequences, OneThatStopsItselfRunsOnToItsNextWait) {
    walker.Start(walker.Do([this] { walker.Stop("Mine"); }), "Mine");
    StepFrames(5);
    // The action's own step still counts, since Stop takes effect at the wait that follows.
    EXPECT_EQ(walker.steps, 1);
    EXPECT_FALSE(walker.finished);
}

TEST_F(Sequences, StoppingByNameStopsAllOfThatNameAndNoOthers) {
    for (const char* name : {"Walk", "Walk", "Other"}) walker.Start(walker.Walk(2, 0), name);
    walker.Stop("Walk");
    StepFrames(5);
    // Three steps on starting, plus the second step of Other.
    EXPECT_EQ(walker.steps, 4);
}

TEST_F(Sequences, AnExceptionAbandonsOnlyItsOwnSequence) {
    walker.Start(walker.Do([] { throw std::runtime_error("broken"); }));
    walker.Start(walker.Walk(3, 0));
    StepFrames(5);
    // The exception leaves before Do counts its step, so all three belong to the walk.
    EXPECT_EQ(walker.steps, 3);
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre("broken"));
}

TEST_F(Sequences, TimeScaleZeroHoldsSecondsButNotFrames) {
    Time::SetScale(0);
    walker.Start(walker.Walk(3, 0.1f));
    walker.Start(walker.Do([] {}));
    RunFor(1);
    // One step from the walk, stuck in its first wait, and one from Do, which waits by frames.
    EXPECT_EQ(walker.steps, 2);
    EXPECT_TRUE(walker.finished);
}

TEST_F(Sequences, DelayedCallsStackSurviveHidingAndEndWithCancelOrDestruction) {
    int once = 0;
    int repeats = 0;
    walker.CallAfter(1, [&once] { ++once; });
    walker.CallAfter(1, [&once] { ++once; });
    // Adds 100 so that a call that slips through cannot be mistaken for the other two.
    walker.CallAfter(1, [&once] { once += 100; }, "Cancelled");
    walker.CallRepeating(1, 1, [&repeats] { ++repeats; });
    walker.CancelCalls("Cancelled");
    // Would end a sequence, but delayed calls go on.
    walker.Owner().SetActive(false);
    RunFor(3);
    walker.Owner().DestroyNow();
    RunFor(3);
    EXPECT_EQ(once, 2);
    // Runs after 1, 2 and 3 seconds; the second stretch of 3 seconds adds nothing, as the object
    // is gone.
    EXPECT_EQ(repeats, 3);
}

}  // namespace
