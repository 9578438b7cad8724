/*
 * Feeds finger positions to the UI and checks which element takes them, what counts as a click and
 * how toggles and lists respond. Tests build a canvas from text, feed InputFeed and let frames
 * run, since the UI reacts as the world steps. Clicks gather in one counter once CountClicks has
 * attached it to a button. InputFeed outlives a test, so the fixture resets it afterwards, which
 * also lifts a finger left down.
 */
#include "engine/animation/Animator.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

// The middle of a screen of 1080 by 1920, where an element without a position of its own lies.
const Vec2 center(540, 960);

class UiInput : public WorldTest {
protected:
    ~UiInput() override { InputFeed::Reset(); }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // Comes before the step, so that the press or move fed last belongs to the frame about
            // to run.
            InputFeed::BeginFrame();
            world.Step();
        }
    }

    /// Presses at `from`, moves to `to` over some frames and lets go.
    void Swipe(Vec2 from, Vec2 to, int frames) {
        InputFeed::Press(0, from);
        Frames(1);
        // The last pass has a fraction of exactly 1 and so ends on the target. With 0 frames the
        // loop is skipped, which avoids a division by zero and leaves a plain tap of two frames.
        for (int frame = 1; frame <= frames; ++frame) {
            InputFeed::Move(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            Frames(1);
        }
        InputFeed::Release(0, to);
        Frames(1);
    }

    void Tap(Vec2 point) { Swipe(point, point, 0); }

    void CountClicks(std::string_view name) {
        // Find sees only what is shown, so the button has to be visible when this is called.
        const Handle<Button> button = Find(name)->Get<Button>();
        button->clickedEvent.Add(button.Get(), [this] { ++clicks; });
    }

    /// A list 1000 high in a window 400 high, with a button at its top.
    ScrollView& BuildList(std::string_view movement) {
        // The window is centred on the screen and the button fills the top 400 of the list, so at
        // the start the button lies right under the centre.
        Build(fmt::format(R"(
Canvas:
children:
  List:
    UiRect: 400
    Mask:
    ScrollView: {{content: Items, movement: {}}}
    children:
      Items:
        UiRect: {{size: [400, 1000], anchor: Top, pivot: [0.5, 1]}}
        children:
          Item: {{position: [0, -200], UiRect: {{size: 400, anchor: Top}}, Button: }}
)",
                          movement));
        CountClicks("Item");
        return *Find("List")->Get<ScrollView>();
    }

    int clicks = 0;
};

TEST_F(UiInput, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    Build(R"(
Canvas:
UiGroup:
children:
  Ok: {UiRect: 200, Button: }
  Lamp: {UiRect: 900, Image: {color: yellow}}
)");
    CountClicks("Ok");
    // Four ways to miss: released outside, pressed outside, cancelled while down, and tapped while
    // the group is switched off. The button reaches 100 to each side, so 300 is well off it.
    Swipe(center, center + 300.0f, 3);
    Swipe(center + 300.0f, center, 3);
    InputFeed::Press(0, center);
    Frames(1);
    InputFeed::CancelAll();
    Frames(2);
    FindComponent<UiGroup>()->interactable = false;
    Tap(center);
    EXPECT_EQ(clicks, 0);

    FindComponent<UiGroup>()->interactable = true;
    // A drag of 80 stays on the button and still clicks. Lamp lies over it but does not block
    // taps, as its image does not ask to.
    Swipe(center, center + 80.0f, 3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, ContentCallsOutliveTheListenersOfCode) {
    Build("{Canvas: , Button: {onClick: 'Lamp:Object.SetActive(false)'}, children: {Lamp: }}");
    // Removes the listeners added by code; the call written in the content must remain.
    FindComponent<Button>()->clickedEvent.Clear();
    Tap(center);
    EXPECT_FALSE(Find("Lamp"));
}

TEST_F(UiInput, TheTopmostThingTakesTheTap) {
    // Built first, yet on top because of its canvas order of 5.
    Object& dialog = Build("{name: Dialog, Canvas: 5, Image: {blocksTaps: true}}");
    Build(R"(
Canvas:
children:
  Under: {UiRect: 200, Button: }
  Turned: {rotation: 45, UiRect: 200, Button: }
  Shrunk: {scale: 0, UiRect: 200, Button: }
  Ghost: {UiRect: 200, Button: , UiGroup: {blocksTaps: false}}
)");
    EXPECT_EQ(UiSystem::ObjectAt(center)->name, "Dialog");
    dialog.SetActive(false);
    // Ghost and Shrunk come later but take nothing: one lets taps through and the other has no
    // area.
    EXPECT_EQ(UiSystem::ObjectAt(center)->name, "Turned");
    // The corner of a square is outside the same square turned by 45 degrees: 95 both ways is 134
    // along the diagonal, past Turned's half width of 100, but still within Under.
    EXPECT_EQ(UiSystem::ObjectAt(center + 95.0f)->name, "Under");
    EXPECT_FALSE(UiSystem::ObjectAt(center + 150.0f));
}

TEST_F(UiInput, OnlyWhatRunsInAPauseTakesTapsInIt) {
    Object& screen = Build("{name: Ok, Canvas: , Button: }");
    CountClicks("Ok");
    world.SetPaused(true);
    Tap(center);
    EXPECT_EQ(clicks, 0);
    screen.SetRunsWhilePaused(true);
    Tap(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, AButtonMayVanishUnderTheFinger) {
    Object& screen = Build("{name: Ok, Canvas: , Button: }");
    CountClicks("Ok");
    InputFeed::Press(0, center);
    Frames(1);
    // The press is still held here, so the release below finds its button gone.
    screen.DestroyNow();
    InputFeed::Release(0, center);
    Frames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiInput, ADialogIgnoresTapsWhileItClosesAndWorksWhenOpenedAgain) {
    Object& dialog = Build("{from: ui/Dialog, active: true, with: {body: {Ok: {from: ui/Button}}}}");
    CountClicks("Ok");
    // Lets the opening animation finish before the dialog is asked to close.
    Frames(30);
    dialog.Get<Animator>()->SetBool("DialogClose", true);
    Frames(1);
    Tap(center);
    EXPECT_EQ(clicks, 0);
    // With the frame after closing and the two of the tap this makes 31, just over half a second.
    Frames(28);
    EXPECT_EQ(UiSystem::ObjectAt(center)->name, "Backdrop") << "the window is gone in half a second";

    dialog.SetActive(false);
    // DialogClose is not set back here, so switching the dialog off and on has to be enough to
    // open it afresh.
    dialog.SetActive(true);
    Frames(30);
    Tap(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, AGroupKeepsExactlyOneToggleOn) {
    Build(R"(
Canvas:
ToggleGroup:
children:
  A: {position: [-200, 0], UiRect: 100, Toggle: {isOn: true, shownWhenOn: Mark}, children: {Mark: }}
  B: {UiRect: 100, Toggle: }
)");
    Tap(center);
    // The second tap falls on a toggle that is already on, which must not leave the group with
    // none.
    Tap(center);
    EXPECT_TRUE(Find("B")->Get<Toggle>()->IsOn());
    EXPECT_FALSE(Find("A")->Get<Toggle>()->IsOn());
    EXPECT_FALSE(Find("Mark"));
}

TEST_F(UiInput, ADragScrollsWithoutClickingAndGlidesOn) {
    ScrollView& list = BuildList("Elastic");
    // Ten units stay below the distance at which a press becomes a drag.
    Swipe(center, center + Vec2(0, 10), 2);
    EXPECT_EQ(clicks, 1) << "a trembling finger still taps";

    Swipe(center, center + Vec2(0, 120), 12);
    EXPECT_EQ(clicks, 1);
    // 120 units in 12 frames are 10 a frame, or 600 a second at 60 frames.
    EXPECT_NEAR(list.velocity.y, 600, 60);
    const float released = list.content->AnchoredPosition().y;
    Frames(200);
    EXPECT_GT(list.content->AnchoredPosition().y, released + 200);
    // The glide must come to a true stop, not just slow down without end.
    EXPECT_EQ(list.velocity, Vec2(0));

    EXPECT_FALSE(UiSystem::ObjectAt(center + Vec2(0, 250))) << "the mask hides the button there";
    list.ScrollToStart();
    EXPECT_EQ(list.content->AnchoredPosition(), Vec2(0));
}

TEST_F(UiInput, TheEndsOfAListStretchStopOrGiveWay) {
    struct Case {
        std::string_view movement;
        bool passesTheEnd;
        bool returns;
    };
    for (const Case& test :
         {Case{"Elastic", true, true}, {"Clamped", false, true}, {"Unrestricted", true, false}}) {
        ScrollView& list = BuildList(test.movement);
        // The list is at its start, so a drag downwards pulls it past its end by up to 300.
        // Elastic gives way and springs back, Clamped stays at 0, and Unrestricted goes and
        // remains there.
        Swipe(center, center - Vec2(0, 300), 10);
        EXPECT_EQ(list.content->AnchoredPosition().y < -20, test.passesTheEnd) << test.movement;
        Frames(120);
        EXPECT_EQ(std::abs(list.content->AnchoredPosition().y) < 0.01f, test.returns) << test.movement;
        // Removes the whole canvas, since the next round looks up its list by the same name.
        list.Owner().Parent()->DestroyNow();
    }
}

}  // namespace
}  // namespace engine
