/*
 * Tests small helpers that have little to do with each other: time formats, the timer, switching
 * off components, emoji decoding and the fitting of panels and cameras to the screen. The plain
 * functions are called directly, while the components are built from text and driven by events or
 * by letting time run.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"
#include "framework/FrameworkTest.h"
#include "framework/core/FormattingHelper.h"
#include "framework/core/MiscellaneousHelper.h"
#include "framework/core/Timer.h"
#include "framework/ui/SafeAreaChecker.h"

namespace framework {
namespace {

using HelpersTest = FrameworkTest;

TEST_F(HelpersTest, TimesShowHoursFromOneHourOn) {
    EXPECT_EQ(FormattingHelper::FormatTime(3599), "59:59");
    // 3725 seconds are one hour, two minutes and five seconds; one second short of an hour still
    // has no hour part.
    EXPECT_EQ(FormattingHelper::FormatTime(3725), "01:02:05");
    EXPECT_EQ(FormattingHelper::FormatFullTime(75), "01m:15s");
    EXPECT_EQ(FormattingHelper::FormatFullTime(3600), "01h:00m:00s");
}

TEST_F(HelpersTest, TheTimerCountsWholeSecondsWhileItRuns) {
    Build("Timer:");
    Timer::startTimerEvent.Raise();
    RunFor(3.5f);
    Timer::stopTimerEvent.Raise();
    RunFor(2);
    EXPECT_EQ(Timer::time, 3);
    Timer::continueTimerEvent.Raise();
    RunFor(1.5f);
    // Takes 3 to 4 and not to 5, though the running times of 3.5 and 1.5 seconds add up to 5. A
    // new start below counts from zero.
    EXPECT_EQ(Timer::time, 4);
    Timer::startTimerEvent.Raise();
    RunFor(1.9f);
    EXPECT_EQ(Timer::time, 1);
}

TEST_F(HelpersTest, AChainsLinksLoseTheirComponentAfterSettling) {
    const auto cameras = Build(
                             "{DisableComponentsInChildren: Camera, children: {Chain: {children: {Link: "
                             "{Camera: }}}, Other: {Camera: }}}")
                             .GetAllInChildren<Camera>();
    // The first camera is the link inside the chain, the second sits directly on a child. Only the
    // deeper one is switched off, and only after a short wait.
    EXPECT_TRUE(cameras[0]->IsEnabled());
    RunFor(0.15f);
    EXPECT_FALSE(cameras[0]->IsEnabled());
    EXPECT_TRUE(cameras[1]->IsEnabled());
}

TEST_F(HelpersTest, EmojiAreDecodedAndAStrayPercentSignStays) {
    // The four escapes are the UTF-8 bytes of one emoji. %zz is not hexadecimal and %4 ends too
    // early, so both stay as typed.
    EXPECT_EQ(MiscellaneousHelper::EmojiDecoder("%F0%9F%98%80 100%zz %4"), "😀 100%zz %4");
}

TEST_F(HelpersTest, ATopPanelMakesRoomForTheBanner) {
    const Handle<UiRect> panel = Build("{UiRect: {anchor: Stretch}, SafeAreaChecker: }").Get<UiRect>();
    EXPECT_EQ(panel->TopOffset(), -50);
    SafeAreaChecker::applySafeAreaEvent.Raise(true, 190);
    // The banner's height replaces the usual 50 and is not added to it.
    EXPECT_EQ(panel->TopOffset(), -190);
    SafeAreaChecker::applySafeAreaEvent.Raise(false, 190);
    EXPECT_EQ(panel->TopOffset(), -50);
}

TEST_F(HelpersTest, OnlyAScreenNarrowerThanOneToTwoIsLetterboxed) {
    // At 2400 high, a width of 1080 allows 2160, which is 0.9 of the screen and leaves 0.05 above
    // and below. At 2160 the ratio is exactly one to two, so no bar appears.
    for (const auto& [height, bar] : {std::pair{2400.0f, 0.05f}, {2160.0f, 0.0f}, {1920.0f, 0.0f}}) {
        Screen::SetShape(1080, height);
        const Handle<Camera> camera = Build("{Camera: , CameraAspectRatioFixer: }").Get<Camera>();
        StepFrames(1);
        EXPECT_NEAR(camera->viewport.min.y, bar, 1e-5f);
        EXPECT_NEAR(camera->viewport.max.y, 1 - bar, 1e-5f);
    }
}

}  // namespace
}  // namespace framework
