/*
 * Checks tweens by running the world's clock and reading the object they drive. The fixture makes
 * a ball to be driven and a waiter whose coroutine awaits one tween and then sets a flag. The flag
 * shows when an await returns: at a normal end, but also when the tween is replaced or its target
 * destroyed.
 */
#include "engine/animation/Tween.h"

#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class Waiter : public Component {
public:
    Sequence Await(Tween tween) {
        co_await tween;
        done = true;
    }

    bool done = false;
};

class TweenTest : public WorldTest {
protected:
    Object& ball = Object::Create("Ball");
    Waiter& waiter = Object::Create("Waiter").Add<Waiter>();
};

TEST(EaseTest, CurvesHaveNoJumps) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Step is a jump by nature. The others may change by 0.04 in a step of 0.0005, a slope of
        // 80, and 2000 steps cover 0 to 1.
        if (ease == Ease::Step) continue;
        constexpr float step = 0.0005f;
        for (int index = 0; index < 2000; ++index) {
            const float t = static_cast<float>(index) * step;
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + step), 0.04) << EnumName(ease) << " at " << t;
        }
    }
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.765625, 1e-5);
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheObjectThenIs) {
    waiter.Start(waiter.Await(Tween::Move(ball, {10, 0, 0}, 1).WithDelay(1)));
    RunFor(0.5f);
    ball.SetPosition({6, 0, 0});
    RunFor(1);
    // The start is read after the delay: from 6 towards 10, half the time at the default ease
    // gives 6 + 4 * 0.75 = 9.
    EXPECT_NEAR(ball.Position().x, 9, 1e-3);
    EXPECT_FALSE(waiter.done);
    RunFor(0.55f);
    EXPECT_EQ(ball.Position().x, 10);
    EXPECT_TRUE(waiter.done);
}

TEST_F(TweenTest, TheLaterTweenOfAPropertyWinsForGood) {
    const Tween hover = Tween::MoveLocal(ball, {0, 4, 0}, 1).WithEase(Ease::Linear).BackAndForth();
    waiter.Start(waiter.Await(Tween::Scale(ball, 3, 4)));
    RunFor(1.75f);
    // At 1.75 s hover is three quarters of the way back: 4 * 0.25 = 1.
    EXPECT_NEAR(ball.Position().y, 1, 1e-3);
    Tween::Move(ball, {5, 0, 0}, 0.5f);
    Tween::Scale(ball, 2, 0.5f);
    // Runs past the 4 s of the first scaling, which would show if it took the property back.
    RunFor(3);
    EXPECT_EQ(ball.Position(), Vec3(5, 0, 0));
    EXPECT_EQ(ball.LocalScale(), Vec3(2));
    EXPECT_FALSE(hover.IsRunning());
    EXPECT_TRUE(waiter.done);
}

TEST_F(TweenTest, ATweenEndsWithItsTarget) {
    waiter.Start(waiter.Await(Tween::Scale(ball, 2, 1)));
    ball.Destroy();
    RunFor(2);
    EXPECT_TRUE(waiter.done);
}

TEST_F(TweenTest, APathPassesThroughItsPointsAtAnEvenPace) {
    Tween::Path(ball, {{1, 0, 0}, {10, 0, 0}}, 1).WithEase(Ease::Linear);
    RunFor(0.5f);
    // Half of the 10 units from the ball's start is 5; equal time for each leg would give 1.
    EXPECT_NEAR(ball.Position().x, 5, 0.1);
    RunFor(0.5f);
    EXPECT_EQ(ball.Position().x, 10);
}

TEST_F(TweenTest, AFadeStandsStillAtTimeScaleZeroAndChangesOnlyTheAlpha) {
    auto& sprite = ball.Add<SpriteRenderer>();
    sprite.color = {1, 0, 0, 1};
    Time::SetScale(0);
    Tween::Fade(sprite, 0, 1);
    StepFrames(60);
    EXPECT_EQ(sprite.color.a, 1);
    Time::SetScale(1);
    StepFrames(61);
    EXPECT_EQ(sprite.color, (Color{1, 0, 0, 0}));
}

}  // namespace
