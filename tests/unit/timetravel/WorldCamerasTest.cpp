/*
 * Runs three camera behaviours, a shake, a tilt and a follower, for a set time and compares the
 * result with values worked out by hand.
 */
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "framework/FrameworkTest.h"
#include "timetravel/worlds/LensrigWorldController.h"

namespace timetravel {
namespace {

using WorldCamerasTest = FrameworkTest;

TEST_F(WorldCamerasTest, AShakeLastsItsTimeAndLeavesAFaintTremble) {
    const Object& rig = Build("{Camera: , LensrigWorldController: }");
    // A reference to the camera's own field, so both checks see its current value.
    const float& gain = rig.Get<Camera>()->noiseAmplitude;

    LensrigWorldController::Instance()->ShakeCamera(0.15f, 3);
    RunFor(2.9f);
    EXPECT_FLOAT_EQ(gain, 0.15f);
    RunFor(2);
    // At 4.9 seconds the shake of 3 seconds is over, but a small amplitude remains instead of
    // zero.
    EXPECT_NEAR(gain, 0.00083f, 0.00001f);
}

TEST_F(WorldCamerasTest, ATiltSwingsTheCameraRoundItsTargetNoFurtherThanItsRange) {
    const Object& stage =
        Build("children: {Pet: {position: [1, 0, 0]}, Eye: {position: [1, 0, 2], CameraController: Pet}}");
    const Object& eye = *stage.FindDescendant("Eye");

    InputFeed::SetAcceleration({-2, 0, 0});
    Play(0.2f);
    EXPECT_NEAR(eye.EulerAngles().y, 60, 0.01f);
    // The eye keeps its distance of 2 from the pet. At 60 degrees that puts it at x = 1 + 2 sin 60
    // = 1 + √3 and z = 2 cos 60 = 1.
    EXPECT_NEAR(glm::distance(eye.Position(), Vec3(1 + std::sqrt(3.0f), 0, 1)), 0, 0.001f);

    InputFeed::SetAcceleration({0, 0, -1});
    Play(0.2f);
    EXPECT_NEAR(glm::distance(eye.Position(), Vec3(1, 0, 2)), 0, 0.001f);
}

TEST_F(WorldCamerasTest, AFollowerWithALockedHeightStaysOnTheGround) {
    const Object& stage = Build(R"(
children:
  Pet: {position: [4, 9, 0], rotation: [0, 90, 0]}
  Eye: {SmoothCameraFollow: {target: Pet, lockPositionY: true}}
)");
    RunFor(3);
    // The follower settles 3 units from the pet along x, and the pet's height of 9 is ignored.
    EXPECT_NEAR(glm::distance(stage.FindDescendant("Eye")->Position(), Vec3(7, 0, 0)), 0, 0.001f);
}

}  // namespace
}  // namespace timetravel
