/*
 * Builds a small carousel of panels from inline markup, moves it by simulated touches, arrows or
 * direct calls, and looks at which panel comes to rest in the middle of the screen. That panel is
 * found from its on-screen rectangle, not from the carousel's own idea of its position. The event
 * for a changed panel is recorded as well.
 */
#include "framework/ui/PanelCarousel.h"

#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/FrameworkTest.h"
#include "framework/core/PlayerPrefs.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 middle{540, 960};

class PanelCarouselTest : public FrameworkTest {
protected:
    // Listening starts before the build so that the very first panel event is heard. `settings`
    // goes inside the PanelCarousel braces and `panels` into the repeat count; doubled braces come
    // out of the formatting as single ones.
    void Show(int panels, std::string_view settings) {
        Listen(PanelCarousel::updateWorldUIEvent, "panel");
        carousel = Build(fmt::format(R"(
Canvas:
Image:
children:
  View:
    UiRect: 600
    ScrollView: Panels
    ChangeColor: {{backgroundImage: .., backgroundColors: [FF0000, 00FF00]}}
    PanelCarousel: {{{}}}
    children: {{Panels: {{UiRect: , children: {{Panel$i: {{repeat: {}}}}}}}}}
)",
                                     settings, panels))
                       .GetInChildren<PanelCarousel>();
        Play(0.1f);
    }

    void Drag(Vec2 by, int frames, bool rest) {
        Press(middle);
        for (int frame = 1; frame <= frames; ++frame)
            Move(middle + by * static_cast<float>(frame) / static_cast<float>(frames));
        // Holding still before the release takes the speed out of the drag, leaving the distance
        // alone to count.
        if (rest) Play(0.5f);
        Release(middle + by);
        Play(4);
    }

    /// The panel that the player sees in the middle of the screen, or -1.
    int PanelInTheMiddle() const {
        for (int panel = 0; panel < carousel->NumberOfPanels(); ++panel) {
            const Object& object = *carousel->Panels()[panel];
            if (object.IsActive() && glm::distance(UiRect::OnScreen(object).Center(), middle) < 1)
                return panel;
        }
        return -1;
    }

    Handle<PanelCarousel> carousel;
};

TEST_F(PanelCarouselTest, ItStartsOnceAtTheSavedPanel) {
    PlayerPrefs::SetInt("WorldStartingPanel", 3);
    Show(5, "");
    EXPECT_EQ(PanelInTheMiddle(), 3);
    EXPECT_THAT(TakeHeard(), ElementsAre("panel 3"));
    EXPECT_FALSE(PlayerPrefs::HasKey("WorldStartingPanel"));
}

TEST_F(PanelCarouselTest, AFlickTurnsToTheNextPanelAndASlowDragFallsBack) {
    Show(5, "");
    // Drops the event of the opening panel.
    TakeHeard();
    Drag({-150, 0}, 10, true);
    EXPECT_EQ(PanelInTheMiddle(), 0);
    EXPECT_THAT(TakeHeard(), IsEmpty());

    Drag({-150, 0}, 5, false);
    EXPECT_EQ(PanelInTheMiddle(), 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("panel 1"));
    // The first background colour is red and the second green, so red has faded to 0 at panel 1.
    EXPECT_NEAR(carousel->Owner().Parent()->Get<Image>()->color.r, 0, 0.01f);

    carousel->useSwipeGestures = false;
    Drag({-500, 0}, 5, false);
    EXPECT_EQ(PanelInTheMiddle(), 1);
}

TEST_F(PanelCarouselTest, ALongListGlidesOnAfterAFlingAndThenSnaps) {
    Show(60,
         "movementAxis: Vertical, sizeControl: Manual, size: [600, 100], automaticLayoutSpacing: 0, "
         "useOcclusionCulling: true, snapTarget: Nearest, thresholdSpeedToSnap: 200");
    carousel->GoToPanel(10);
    Play(2);
    // Panels are 100 high without spacing, so 230 is 2.3 panels and the nearest to 10 is 12.
    Drag({0, -230}, 20, true);
    EXPECT_EQ(PanelInTheMiddle(), 12);
    Drag({0, -230}, 5, false);
    // The distance alone would end near 14; getting past 17 takes the speed of the fling.
    EXPECT_GT(PanelInTheMiddle(), 17);
    EXPECT_FALSE(carousel->Panels()[10]->IsActive());
}

TEST_F(PanelCarouselTest, TheArrowsStopAtTheEndsUnlessItIsEndless) {
    for (const auto& [settings, panel] : {std::pair{"", 0}, {"useInfiniteScrolling: true", 4}}) {
        Show(5, settings);
        PanelCarousel::moveWorldPanelLeftEvent.Raise();
        Play(2);
        EXPECT_EQ(PanelInTheMiddle(), panel) << settings;
        // The event is static, so a carousel left over from this round would answer the next one
        // too.
        carousel->Owner().Parent()->DestroyNow();
    }
}

}  // namespace
}  // namespace framework
