/*
 * Builds canvases on a screen of 1080 by 1920 and compares where elements end up, in whole pixels
 * with y growing upwards. Tests measure right after building, then change the screen, the tree or
 * the content and let one frame run before they measure again, as the layout follows a change in
 * that frame.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class UiLayout : public WorldTest {
protected:
    // The shape is shared between tests and one of them makes the screen taller, so the usual one
    // is put back.
    ~UiLayout() override { Screen::SetShape(1080, 1920); }

    /// Left, bottom, right and top.
    static std::array<int, 4> Edges(std::string_view name) {
        const Rect rect = UiRect::OnScreen(*Find(name));
        return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.max.x),
                RoundToInt(rect.max.y)};
    }
};

TEST_F(UiLayout, AnchorsFollowTheScreenAndKeepWhatCodeMoved) {
    Build(R"(
Canvas:
children:
  Safe:
    UiRect: {anchor: Stretch, inset: [10, 20, 30, 40]}
    children:
      Corner: {position: [-100, -100], UiRect: {size: 100, anchor: TopRight}}
)");
    // The inset is given as left, bottom, right and top: 1080 - 30 = 1050 and 1920 - 40 = 1880.
    EXPECT_EQ(Edges("Safe"), (std::array{10, 20, 1050, 1880}));
    // The centre lies 100 in from the top right corner of Safe, at 950 and 1780, with 50 to each
    // side.
    EXPECT_EQ(Edges("Corner"), (std::array{900, 1730, 1000, 1830}));

    const Handle<Object> corner = Find("Corner");
    corner->SetLocalPosition(corner->LocalPosition() - Vec3(500, 0, 0));
    Screen::SetShape(1080, 2400);
    Find("Safe")->Get<UiRect>()->SetTopOffset(-150);
    StepFrames(1);
    EXPECT_EQ(Edges("Safe"), (std::array{10, 20, 1050, 2250}));
    // The move of 500 to the left is kept, while the height follows the new top of Safe: 2400 -
    // 150 = 2250, less 100 for the centre.
    EXPECT_EQ(Edges("Corner"), (std::array{400, 2100, 500, 2200}));
}

TEST_F(UiLayout, ATemplateAnchorsToItsNewParentButReparentingMovesNothing) {
    Object& canvas = Build("{Canvas: , children: {Panel: {position: [100, 0], UiRect: 400}}}");
    Object& badge = Build("{name: Badge, UiRect: {size: 40, anchor: TopLeft}}", Find("Panel"));
    // The panel's top left corner is at 440 and 1160, and the badge is centred on it.
    EXPECT_EQ(Edges("Badge"), (std::array{420, 1140, 460, 1180}));

    badge.SetParent(canvas);
    StepFrames(1);
    EXPECT_EQ(Edges("Badge"), (std::array{420, 1140, 460, 1180}));
}

TEST_F(UiLayout, AGridWrapsSkipsHiddenChildrenAndFitsItsHeight) {
    Build(R"(
Canvas:
children:
  Grid:
    UiRect: {size: [360, 0], anchor: TopLeft, pivot: [0, 1]}
    Layout: {flow: Grid, spacing: [10, 20], padding: 5, align: TopLeft, fit: true}
    children:
      Cell$i: {repeat: 4, UiRect: 100}
)");
    // Inside the padding 350 remain, enough for three cells and two gaps, 320, but not for four.
    // Two rows need 5 + 100 + 20 + 100 + 5 = 230, and 1920 - 230 = 1690.
    EXPECT_EQ(Edges("Grid"), (std::array{0, 1690, 360, 1920}));
    EXPECT_EQ(Edges("Cell3"), (std::array{5, 1695, 105, 1795}));

    Find("Cell0")->SetActive(false);
    StepFrames(1);
    EXPECT_EQ(Edges("Grid"), (std::array{0, 1810, 360, 1920}));
    // With Cell0 hidden the last cell moves up to third place in the only row: 5 + 2 * 110 = 225.
    EXPECT_EQ(Edges("Cell3"), (std::array{225, 1815, 325, 1915}));
}

TEST_F(UiLayout, AGrowingChildTakesTheRoomThatItsShownNeighboursLeave) {
    Build(R"(
Canvas:
children:
  Column:
    UiRect: [200, 1000]
    Layout: {flow: Column, spacing: 20}
    children:
      Picture: {UiRect: {size: 300, grow: true}}
      Button$i: {repeat: 3, UiRect: [200, 100]}
)");
    // 1000 less three buttons and three gaps, from the top of the column, which is centred on the screen.
    EXPECT_EQ(Edges("Picture"), (std::array{390, 820, 690, 1460}));

    const Handle<Object> button = Find("Button0");
    button->SetActive(false);
    StepFrames(1);
    // The hidden button gives up its 100 and one gap of 20, so the bottom edge drops from 820 to
    // 700.
    EXPECT_EQ(Edges("Picture")[1], 700);

    button->SetActive(true);
    StepFrames(1);
    // Back to the very same edges, so a grown size must not feed into the next calculation.
    EXPECT_EQ(Edges("Picture"), (std::array{390, 820, 690, 1460}));
    EXPECT_EQ(Edges("Button2"), (std::array{440, 460, 640, 560}));
}

TEST_F(UiLayout, ARowStaysCentredRoundAGrowingLabel) {
    Build(R"(
Canvas:
Layout: Row
children:
  Coin: {UiRect: 80}
  Price: {UiRect: [0, 80], Text: {text: "5", maxWidth: 300}}
)");
    const int shortRight = Edges("Price")[2];
    Find("Price")->Get<Text>()->SetText("5000");
    StepFrames(1);
    EXPECT_GT(Edges("Price")[2], shortRight + 40);
    // In a row centred at 540 the outer edges add up to 1080, however wide the label gets.
    EXPECT_NEAR(Edges("Coin")[0] + Edges("Price")[2], 1080, 1);

    Find("Price")->Get<Text>()->SetText("5000000000000");
    StepFrames(1);
    // The label stops growing at its maxWidth of 300, with 1 allowed for rounding, and the long
    // number still has to fit inside.
    EXPECT_LE(Edges("Price")[2] - Edges("Price")[0], 301);
    EXPECT_TRUE(Find("Price")->Get<Text>()->Fits());
}

}  // namespace
}  // namespace engine
