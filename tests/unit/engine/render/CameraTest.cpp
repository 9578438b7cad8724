/*
 * Checks the camera's conversions between world and screen on a picture of 1080 by 1920 whose y
 * grows upward. Two tests use views simple enough to work out by hand, another compares the
 * conversions with the projection matrix and with each other, and the last covers the choice of
 * the main camera. Screen points carry the depth as their z, which is what allows the way back
 * into the world.
 */
#include "engine/render/Camera.h"

#include "support/WorldTest.h"

using namespace engine;

namespace {

using CameraTest = WorldTest;

testing::AssertionResult IsNear(Vec3 found, Vec3 wanted, float tolerance = 1e-3f) {
    if (glm::distance(found, wanted) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "found " << found.x << ", " << found.y << ", " << found.z;
}

TEST_F(CameraTest, LookingAlongMinusZPutsMinusXOnTheRight) {
    const auto camera =
        Build("{position: [0, 0, 2], rotation: [0, 180, 0], Camera: {focalLength: 12}}").Get<Camera>();

    EXPECT_NEAR(camera->fieldOfView, 90, 1e-3);
    // At a field of 90 degrees and a depth of 2, the half height of 960 pixels covers 2 units, so
    // a unit is 480 pixels. Half a unit toward -x therefore lands 240 pixels to the right.
    EXPECT_TRUE(IsNear(camera->WorldToScreenPoint({-0.5f, 1, 0}), {540 + 240, 960 + 480, 2}, 0.01f));
    // Depth is measured along the view axis, not along the ray.
    EXPECT_TRUE(IsNear(camera->ScreenToWorldPoint({540, 1920, 3}), {0, 3, -1}));
    EXPECT_TRUE(IsNear(camera->ScreenPointToRay({540, 1920}).direction, Normalized(Vec3(0, 1, -1))));
}

TEST_F(CameraTest, APictureNarrowerThanItsLimitKeepsItsSides) {
    const auto camera = Build("Camera: {fieldOfView: 90, narrowestAspect: 1}").Get<Camera>();
    // At depth 1 the limit keeps one unit to each side, spread over 540 pixels, and the same scale
    // then holds for y.
    EXPECT_TRUE(IsNear(camera->WorldToScreenPoint({1, 1, 1}), {1080, 960 + 540, 1}, 0.01f));

    // The picture's aspect is 0.5625, above the new limit, so the vertical field counts again and
    // y = 1 reaches the top edge.
    camera->narrowestAspect = 0.5f;
    EXPECT_TRUE(IsNear(camera->WorldToScreenPoint({0, 1, 1}), {540, 1920, 1}, 0.01f));
}

TEST_F(CameraTest, ConversionsAgreeWithThePicture) {
    for (const char* settings :
         {"{fieldOfView: 40}", "{fieldOfView: 40, narrowestAspect: 1}",
          "{orthographic: true, orthographicSize: 3}", "{fieldOfView: 70, viewport: [0.2, 0.1, 0.5, 0.8]}"}) {
        SCOPED_TRACE(settings);
        const std::string yaml =
            fmt::format("{{position: [1, 2, -4], rotation: [20, 10, 5], scale: 3, Camera: {}}}", settings);
        const auto camera = Build(yaml).Get<Camera>();
        const Vec3 point(1.3f, 0.4f, 1);

        const Vec4 clip = camera->Projection() * InverseAffine(camera->Pose()) * Vec4(point, 1);
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        // Dividing by w gives -1 to 1. Halving and adding 0.5 turns that into a share of the
        // camera's pixel rectangle, which covers only part of the screen when a viewport is set.
        EXPECT_TRUE(
            IsNear(onScreen, {camera->PixelRect().At(Vec2(clip) / clip.w / 2.0f + 0.5f), onScreen.z}, 0.05f));
        EXPECT_TRUE(IsNear(camera->ScreenToWorldPoint(onScreen), point));

        const Ray ray = camera->ScreenPointToRay(Vec2(onScreen));
        EXPECT_TRUE(IsNear(ray.At(glm::distance(ray.origin, point)), point));
    }
}

TEST_F(CameraTest, MainPrefersTheTagAndSkipsWhatIsSwitchedOff) {
    const auto plain = Build("Camera:").Get<Camera>();
    const auto tagged = Build("{tag: MainCamera, Camera: {}}").Get<Camera>();
    EXPECT_EQ(Camera::Main(), tagged);

    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), plain);
    plain->Owner().SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
