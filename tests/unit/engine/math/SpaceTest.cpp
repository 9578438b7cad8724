/*
 * Checks the conventions for rotation, and the poses of children when their parents change.
 */
#include "support/WorldTest.h"

using namespace engine;

namespace {

using Space = WorldTest;

testing::AssertionResult Near(Vec3 found, Vec3 expected) {
    if (glm::distance(found, expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << found.x << ", " << found.y << ", " << found.z;
}

TEST_F(Space, IsLeftHandedAndTurnsAboutZThenXThenY) {
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * Vec3(0, 0, 1), {0, -1, 0}));
    // The turn about z takes x to y, the one about x takes y to z, and the one about y takes z
    // back to x. Another order would end elsewhere.
    EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * Vec3(1, 0, 0), {1, 0, 0}));
    EXPECT_TRUE(Near(ToEuler(FromEuler({-15, -60, 30})), {345, 300, 30}));
    // Looking straight up, turns about y and z are the same motion; all of it is given to y.
    EXPECT_TRUE(Near(ToEuler(FromEuler({-90, 40, 0})), {270, 40, 0}));
}

TEST_F(Space, ReparentingKeepsTheWorldPoseAndAppends) {
    Object& parent = Build("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: {First: }}");
    Object& child = Build("{position: [1, 0, 4]}");
    child.SetParent(parent);
    EXPECT_EQ(child.SiblingIndex(), 1);
    // The child is 4 along z from the parent. Undoing the quarter turn makes that -4 along x, and
    // the scale of 2 halves it.
    EXPECT_TRUE(Near(child.LocalPosition(), {-2, 0, 0}));
    EXPECT_TRUE(Near(child.LocalToWorld({0, 0, 1}), {1, 0, 5}));

    parent.SetLocalPosition({1, 3, 0});
    EXPECT_TRUE(Near(child.Position(), {1, 3, 4}));
}

TEST_F(Space, AZeroScaleYieldsNoNaN) {
    Object& child = Build("{position: [1, 2, 3]}");
    // Keeping the world pose would mean dividing by zero, so the child falls to the parent's place
    // and its own scale stays 1.
    child.SetParent(Build("{scale: 0}"));
    EXPECT_TRUE(Near(child.Position(), {0, 0, 0}));
    EXPECT_TRUE(Near(child.LocalScale(), {1, 1, 1}));
}

}  // namespace
