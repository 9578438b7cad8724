/*
 * Checks how raw presses, moves and releases are dealt out to frames. Tests feed events in a burst
 * and then begin frames one at a time, reading what a game would see in each. The feed is shared
 * by the whole process, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputFeed.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
protected:
    void SetUp() override { InputFeed::Reset(); }
    void TearDown() override { InputFeed::Reset(); }

    /// A letter a frame: went down, held, went up or nothing.
    static std::string PointerOverFrames(int count) {
        std::string story;
        for (int frame = 0; frame < count; ++frame) {
            InputFeed::BeginFrame();
            if (Input::PointerWentDown()) {
                story += 'D';
            } else if (Input::PointerWentUp()) {
                story += 'U';
            } else {
                story += Input::PointerIsHeld() ? 'h' : '.';
            }
        }
        return story;
    }
};

TEST_F(InputTest, TapsQuickerThanAFrameAreSpreadOverFrames) {
    for (int tap = 0; tap < 2; ++tap) {
        InputFeed::Press(0, {1, 1});
        InputFeed::Release(0, {1, 1});
    }
    InputFeed::Press(0, {1, 1});
    // A press and its release never share a frame, so five events in one burst take five frames,
    // and the last press is then held.
    EXPECT_EQ(PointerOverFrames(6), "DUDUDh");

    InputFeed::Release(0, {1, 1});
    InputFeed::Press(0, {1, 1});
    // Cancelling lifts the finger after the press still in the queue, hence U, D, U. The release
    // that follows finds nothing to lift and leaves an empty frame.
    InputFeed::CancelAll();
    InputFeed::Release(0, {1, 1});
    EXPECT_EQ(PointerOverFrames(4), "UDU.");

    InputFeed::PressKey(Key::Back);
    InputFeed::ReleaseKey(Key::Back);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::KeyWentDown(Key::Back));
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::KeyWentUp(Key::Back));
}

TEST_F(InputTest, APressIsSeenWhereItBeganAndEachFingerKeepsItsOwnPhase) {
    InputFeed::Press(0, {10, 10});
    InputFeed::Press(1, {500, 500});
    InputFeed::Move(0, {20, 10});
    InputFeed::Move(0, {40, 10});
    InputFeed::BeginFrame();
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(10, 10));

    // The moves had to wait for this frame, so that the press was seen at 10, 10. Both are merged
    // into one step: 40 - 10 = 30.
    InputFeed::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 2);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].delta, glm::vec2(30, 0));
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Stationary);

    InputFeed::Release(0, {40, 10});
    InputFeed::Move(1, {600, 500});
    // The pointer stays with the first finger: it goes up and is not held in the next frame,
    // although the second finger is still down. Its last position remains.
    EXPECT_EQ(PointerOverFrames(2), "U.");
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_EQ(Input::Touches()[0].fingerId, 1);
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(40, 10));
}

}  // namespace
}  // namespace engine
