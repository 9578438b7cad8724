#include "engine/physics/Rigidbody2D.h"
#include "engine/rope/Rope.h"
#include "minigames/swingfall/Candy.h"
#include "minigames/swingfall/Spider.h"
#include "support/WorldTest.h"

namespace minigames {
namespace {

class SwingfallPiecesTest : public WorldTest {
protected:
    /// Spiders on the rope to a plain weight, which they cannot take.
    Object& BuildSpiders(float pace, bool atOnce, float drop = 3) {
        return Build(fmt::format(R"(
            children:
              Hook: {{children: {{MainHook: {{Rigidbody2D: {{bodyType: Static}}}}}}}}
              Candy: {{position: [0, {}], Rigidbody2D: }}
              Thread: {{from: minigames/swingfall/Hooks/Rope, with: {{anchor: Hook}}}}
              Spider$i:
                repeat: 2
                from: minigames/swingfall/Pieces/Spider
                with: {{rope: Thread, pace: {}, atOnce: {}}}
            )",
                                 -drop, pace, atOnce));
    }
};

TEST_F(SwingfallPiecesTest, SpidersAndTurningPiecesStandStillInAPause) {
    const Object& spider = *BuildSpiders(0.6f, true).FindDescendant("Spider0");
    const Object& spikes = Build("{from: minigames/swingfall/Pieces/Spikes, with: {move: Rotate, speed: 1}}");
    RunFor(1.2f);
    const Vec3 place = spider.Position();
    const float angle = spikes.EulerAngles().z;
    EXPECT_NEAR(place.y, -0.6f, 0.05f);
    EXPECT_NEAR(angle, 360 - 72, 2);

    Time::SetScale(0);
    StepFrames(60);
    EXPECT_EQ(spider.Position(), place);
    EXPECT_EQ(spikes.EulerAngles().z, angle);
}

TEST_F(SwingfallPiecesTest, AHastySpiderStillArrivesAndFallsWithItsRope) {
    const Object& root = BuildSpiders(500, true);
    const Handle<Spider> spider = root.GetInChildren<Spider>();
    RunFor(0.5f);
    EXPECT_TRUE(spider->spiderOnLastNode);
    EXPECT_NEAR(spider->Owner().Position().y, -2.9f, 0.05f);

    root.GetInChildren<Rope>()->Cut(3);
    RunFor(2.5f);
    EXPECT_FALSE(spider);
}

TEST_F(SwingfallPiecesTest, ASpiderArrivesOnARopeWhosePointsCoincide) {
    const Handle<Spider> spider = BuildSpiders(0.6f, true, 0).GetInChildren<Spider>();
    RunFor(1);
    EXPECT_TRUE(spider->spiderOnLastNode);
    EXPECT_LT(length(Vec2(spider->Owner().Position())), 0.2f);
}

TEST_F(SwingfallPiecesTest, AWaitingSpiderStaysStillUntilAMagnetCatchesTheCandy) {
    const Object& root = BuildSpiders(1, false);
    const Object& spider = *root.FindDescendant("Spider1");
    RunFor(1);
    EXPECT_EQ(spider.Position().y, 0);

    Spider::ropeConnectedEvent.Raise();
    RunFor(1);
    EXPECT_LT(spider.Position().y, -0.5f);
}

TEST_F(SwingfallPiecesTest, ABubbleThatIsStillBurstingKeepsTheNextOneFromTakingTheCandy) {
    const Object& root = Build(R"(
        children:
          RopesContainer:
          Candy: {from: minigames/swingfall/Pieces/Candy}
          Bubbles: {children: {Bubble: {repeat: 2, from: minigames/swingfall/Pieces/Bubble}}}
        )");
    const Handle<Candy> candy = root.GetInChildren<Candy>();
    Object& later = root.FindDescendant("Bubbles")->Child(1);
    later.SetActive(false);
    StepFrames(2);
    ASSERT_TRUE(candy->IsInBubble());

    candy->PopTheBubble();
    later.SetActive(true);
    StepFrames(2);
    EXPECT_FALSE(candy->IsInBubble());
    EXPECT_FALSE(later.IsWithin(candy->Owner()));
}

TEST_F(SwingfallPiecesTest, SparksWaitAndThenTakeTurnsWithRests) {
    const Object& sparks =
        Build("{from: minigames/swingfall/Pieces/Sparks, with: {delay: 1, off: 2, on: 1}}");
    std::string seen;
    RunFor(0.5f);
    for (int second = 0; second < 8; ++second, RunFor(1))
        seen += sparks.FindDescendant("electroshock")->IsActive() ? '*' : '.';
    EXPECT_EQ(seen, "...*..*.");
}

}  // namespace
}  // namespace minigames
