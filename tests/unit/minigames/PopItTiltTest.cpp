#include "minigames/popit/PopItTilt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

namespace minigames {
namespace {

class PopItTiltTest : public WorldTest {
protected:
    PopItTiltTest() {
        Build("{tag: MainCamera, position: [0, 0, -3], Camera: 24.5}");
        toy = &Build(R"(
scale: 0.31
Rigidbody: {useGravity: false, drag: 20, angularDrag: 14}
BoxCollider: {size: [2, 2, 0.1]}
PopItTilt: {pokeForce: 6})");
    }

    ~PopItTiltTest() override { InputFeed::Reset(); }

    /// Frames of a finger held at that point of the toy, and the largest tilt about x or y in them.
    float Hold(Vec3 point, int frames) {
        InputFeed::Press(0, Camera::Main()->WorldToScreenPoint(point));
        float largest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            InputFeed::BeginFrame();
            world.Step();
            largest = std::max({largest, std::abs(Tilt().x), std::abs(Tilt().y)});
        }
        InputFeed::Release(0, Camera::Main()->WorldToScreenPoint(point));
        return largest;
    }

    void Wait(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * Time::framesPerSecond); ++frame) {
            InputFeed::BeginFrame();
            world.Step();
        }
    }

    /// In degrees, from -180 to 180.
    Vec3 Tilt() const {
        Vec3 angles = toy->LocalEulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            if (angles[axis] > 180) angles[axis] -= 360;
        }
        return angles;
    }

    Handle<Object> toy;
};

TEST_F(PopItTiltTest, AHeldPokeTiltsTheToyInPlaceEitherWayUntilItsLimitAndLettingGoSettlesIt) {
    for (const Vec3& point : {Vec3(0.2f, 0.2f, 0), Vec3(-0.2f, -0.2f, 0)}) {
        const float largest = Hold(point, 60);
        // It coasts on past the limit, but without the limit a held finger would turn it ever further.
        EXPECT_GT(largest, 5) << point.x;
        EXPECT_LT(largest, 20) << point.x;
        EXPECT_EQ(Tilt().z, 0) << point.x;
        EXPECT_EQ(toy->LocalPosition(), Vec3(0)) << point.x;

        Wait(1.2f);
        EXPECT_NEAR(Tilt().x, 0, 0.1f) << point.x;
        EXPECT_NEAR(Tilt().y, 0, 0.1f) << point.x;
    }
}

}  // namespace
}  // namespace minigames
