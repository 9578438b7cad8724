/*
 * Hangs a weight on a rope in a small physics world and checks the rope's length, its rebuild at
 * another node count, its cutting by swipes and its life after the load is gone. Hang builds the
 * scene and fills the two handles that the other helpers and the tests read, so each test calls it
 * first. Swipes pass through InputFeed, whose state is shared between tests, so the fixture resets
 * it both before and after each one.
 */
#include "engine/rope/Rope.h"

#include <gmock/gmock.h>

#include "engine/input/InputFeed.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rope/PlanePoint.h"
#include "engine/rope/RopeCutter.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class RopeTest : public WorldTest {
protected:
    RopeTest() { InputFeed::Reset(); }
    ~RopeTest() override { InputFeed::Reset(); }

    /// A weight on a rope 3 long from the origin.
    void Hang(Vec2 start, float mass) {
        // The doubled braces are literal braces to fmt; the three single pairs take the start
        // position and the mass.
        const Object& root = Build(fmt::format(R"(
            RopeCutter:
            children:
              Camera: {{position: [0, 0, -10], Camera: {{orthographic: true, orthographicSize: 8}}}}
              Peg: {{Rigidbody2D: {{bodyType: Static}}}}
              Weight: {{position: [{}, {}], Rigidbody2D: {{mass: {}}}, CircleCollider2D: 0.3}}
              Cord:
                Rope: {{anchor: Peg, load: Weight, length: 3, nodeCount: 30, maxDistanceOnly: true, line: A,
                       looseEnd: B}}
                children: {{A: {{LineRenderer: }}, B: {{LineRenderer: }}}}
            )",
                                               start.x, start.y, mass));
        // Both are looked up below the new root, because the swing test calls Hang twice in the
        // same world.
        rope = root.GetInChildren<Rope>();
        weight = root.FindDescendant("Weight");
        StepFrames(1);
    }

    /// From one frame to the next.
    void Swipe(Vec2 from, Vec2 to) {
        // Press, move and release each get a frame of their own, so the whole stroke falls between
        // two successive frames.
        InputFeed::Press(0, ScreenPoint(from));
        StepWithInput();
        InputFeed::Move(0, ScreenPoint(to));
        StepWithInput();
        InputFeed::Release(0, ScreenPoint(to));
        StepWithInput();
    }

    void StepWithInput() {
        InputFeed::BeginFrame();
        StepFrames(1);
    }

    float CordLength() const {
        const std::vector<Vec2>& points = rope->Points();
        float sum = 0;
        // Starts at the second point, so an empty or one-point rope measures 0.
        for (size_t index = 1; index < points.size(); ++index)
            sum += distance(points[index - 1], points[index]);
        return sum;
    }

    Handle<Rope> rope;
    Handle<Object> weight;
};

TEST_F(RopeTest, SwingsWithoutStretchingWhateverTheLoad) {
    for (const float mass : {2.0f, 50.0f}) {
        Hang({3, 0}, mass);
        float farSide = 0;
        for (int frame = 0; frame < 200; ++frame) {
            StepFrames(1);
            ASSERT_LT(length(weight->Position()), 3.02f);
            ASSERT_LT(CordLength(), 3.1f);
            farSide = std::min(farSide, weight->Position().x);
        }
        // The weight starts level with the anchor at x = 3, so a swing that loses little energy
        // must come up almost as far on the other side.
        EXPECT_LT(farSide, -2.9f);
    }
}

TEST_F(RopeTest, GoesSlackButHoldsAtItsLengthAlsoAfterARebuild) {
    Hang({0, -1}, 2);
    rope->nodeCount = 12;
    rope->RequestUpdate();
    RunFor(0.3f);
    // Still in free fall, about half a unit below its start. A rope that pulled while slack would
    // hold it higher.
    EXPECT_NEAR(weight->Position().y, -1.5f, 0.1f);
    EXPECT_EQ(rope->Points().size(), 12U);
    RunFor(2);
    EXPECT_NEAR(weight->Position().y, -3, 0.02f);
}

TEST_F(RopeTest, ASwipeCutsWhatLiesBetweenTwoFramesAndTellsAlsoOfAnUncuttableRope) {
    Hang({0, -3}, 2);
    std::vector<std::string> crossed;
    RopeCutter::cuttingEvent.Add(rope.Get(), [&](const std::string& name) { crossed.push_back(name); });

    // Passes above the anchor at the origin, while the rope hangs from there down to -3.
    Swipe({-3, 1}, {3, 1});
    EXPECT_THAT(crossed, testing::IsEmpty());

    rope->cuttable = false;
    // Crosses x = 0 at y = -1.5, the middle of the rope. The event is sent though nothing is cut,
    // hence the two entries expected below.
    Swipe({-3, -1}, {3, -2});
    EXPECT_FALSE(rope->ropeIsCut);

    rope->cuttable = true;
    Swipe({-3, -1}, {3, -2});
    RunFor(1);
    EXPECT_THAT(crossed, testing::ElementsAre("Cord", "Cord"));
    // A second of free fall from -3 covers nearly 5, so anything still holding the weight would
    // fail this.
    EXPECT_LT(weight->Position().y, -7);
}

TEST_F(RopeTest, OutlivesItsLoad) {
    Hang({0, -3}, 2);
    weight->DestroyNow();
    StepFrames(2);
    EXPECT_TRUE(rope->Cut(5));
    rope->DestroyDelayed();
    RunFor(2);
    EXPECT_FALSE(rope);
}

}  // namespace
}  // namespace engine
