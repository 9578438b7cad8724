/*
 * Follows fingers from the input feed to the features that react to them. The fixture sets up a
 * camera and a few boxes, registers a tap handler that notes where the hit object stands, and
 * leaves it to each test to listen to further channels. A test then presses and releases at fixed
 * points and compares the notes in order, so the sequence of events is checked along with their
 * content.
 */
#include <gmock/gmock.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "framework/FrameworkTest.h"
#include "framework/core/Constants.h"
#include "framework/input/RaycastFunctions.h"
#include "framework/input/SwipeDetector.h"
#include "house/bathroom/BathroomChannels.h"
#include "house/bathroom/SinkChannels.h"
#include "house/kitchen/FoodShopChannels.h"
#include "house/kitchen/KitchenChannels.h"
#include "house/pet/CharacterChannels.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The camera shows one unit in 100 pixels.
constexpr Vec2 jar{540, 960};
// 300 pixels right of the centre, which is three units and so the middle of the second jar. The
// food lies as far to the left, and the point for nothing is 6.6 units off the middle, clear of
// the boxes of size 1.
constexpr Vec2 otherJar{840, 960};
constexpr Vec2 food{240, 960};
constexpr Vec2 nothing{540, 300};

class TouchTest : public FrameworkTest {
protected:
    TouchTest() {
        // An orthographic size of 9.6 is half the height, so 19.2 units cover 1920 pixels. The two
        // jars have different keys in the text but count as one name for a tap.
        const Object& stage = Build(R"(
RaycastFunctions:
SwipeDetector:
children:
  Camera: {position: [0, 0, -5], Camera: {orthographic: true, orthographicSize: 9.6}}
  Jar: {BoxCollider: {size: 1}}
  Jar#2: {position: [3, 0], BoxCollider: {size: 1}}
  Food_12: {position: [-3, 0], BoxCollider: {size: 1}}
)");
        const auto onTap = [this](const RaycastData& tap) {
            // Taps that hit no object are not noted; the others are told apart by their x
            // position, as the jars share a name.
            if (tap.raycastHitName) heard.push_back(fmt::format("tap {}", tap.raycastHitName->Position().x));
        };
        RaycastFunctions::RegisterRaycasting(&listener, onTap, stage.GetInChildren<Camera>());
    }
};

TEST_F(TouchTest, ATapIsAPressAndAReleaseOnObjectsOfOneName) {
    // Pressing or releasing beside an object, or on objects of different names, is no tap.
    for (const auto& [from, to] : {std::pair{nothing, jar}, {jar, nothing}, {jar, food}}) {
        Press(from);
        Release(to);
    }
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Press(jar);
    // A long hold does not spoil a tap, and the object reported is the one under the release, here
    // at x = 3.
    Play(2);
    Release(otherJar);
    EXPECT_THAT(TakeHeard(), ElementsAre("tap 3"));
}

TEST_F(TouchTest, TheReleaseOfAPressOnADialogTapsNothingBeneathIt) {
    // The first press and release leave behind either a normal or a blocked release, since what
    // remains from them must not change the outcome of the second pair.
    for (const bool earlierReleaseWasBlocked : {false, true}) {
        Press(jar);
        Constants::blockClickOn3DObjects = earlierReleaseWasBlocked;
        Release(jar);
        TakeHeard();

        Constants::blockClickOn3DObjects = true;
        Press(jar);
        // The block is lifted between press and release, as when a press closes a dialog. The
        // release alone must not make a tap.
        Constants::blockClickOn3DObjects = false;
        Release(jar);
        EXPECT_THAT(TakeHeard(), IsEmpty());
    }
}

TEST_F(TouchTest, PressesAndReleasesGoToTheFeatureInUse) {
    Listen(house::CharacterChannels::characterTappingEvent, "tapping");
    Listen(house::CharacterChannels::characterPettingEvent, "petting");
    Listen(house::BathroomChannels::checkSelectedItemEvent, "sponge");
    Listen(house::BathroomChannels::checkReleasedItemEvent, "spongeUp");
    Listen(house::SinkChannels::checkSelectedToothbrushEvent, "brush");
    Listen(house::KitchenChannels::checkSelectedItemEvent, "plate");
    Listen(house::KitchenChannels::checkReleasedItemEvent, "plateUp");
    Listen(house::FoodShopChannels::animateFoodPlateEvent, "shop");

    Tap(jar);
    EXPECT_THAT(TakeHeard(), ElementsAre("tapping true Jar", "petting true Jar", "petting false ",
                                         "tapping false ", "tap 0"));
    // With both flags set only the shower's events are heard, so it goes before the sink. A press
    // on nothing is still passed on, with no object.
    Constants::inShower = Constants::isUsingSink = true;
    Tap(nothing);
    EXPECT_THAT(TakeHeard(), ElementsAre("sponge none", "spongeUp"));
    Constants::inShower = Constants::isUsingSink = false;
    // Neither tapping nor petting is heard from the sleeping pet, while the kitchen and the shop
    // still react. The shop's 12 is the number in the food's name.
    Constants::isSleeping = true;
    Constants::currentRoom = ModelReferenceId::KitchenModel;
    Tap(food);
    EXPECT_THAT(TakeHeard(),
                ElementsAre("plate Food_12", "shop true 12", "plateUp", "tap -3", "shop false 12"));
}

TEST_F(TouchTest, ASwipeIsQuickAndLongerThanThirtyPixels) {
    SwipeDetector::OnSwipe.Add(&listener,
                               [this](SwipeData swipe) { heard.emplace_back(EnumName(swipe.direction)); });
    struct Case {
        Vec2 stroke;
        float pause;
        std::vector<std::string> swipes;
    };
    // 30 pixels are too few and 31 are enough. Equal parts across and up count as sideways, so
    // (-40, 40) is Left, while (10, -50) is Down. A pause of 0.2 seconds still passes and 0.4 does
    // not.
    const std::vector<Case> cases{{{30, 0}, 0, {}},         {{31, 0}, 0, {"Right"}},
                                  {{-40, 40}, 0, {"Left"}}, {{10, -50}, 0, {"Down"}},
                                  {{0, 200}, 0.2f, {"Up"}}, {{0, 200}, 0.4f, {}}};
    for (const auto& [stroke, pause, swipes] : cases) {
        Press(nothing);
        Play(pause);
        Move(nothing + stroke);
        Release(nothing + stroke);
        EXPECT_EQ(TakeHeard(), swipes) << stroke.x << ", " << stroke.y;
    }
}

TEST_F(TouchTest, AHookIsFreeWhileItsFingerIsDown) {
    // The repeat makes Hook0 at x = 0 and Hook1 at x = 3, which puts the second under the point of
    // the other jar.
    const Object& hooks = Build(R"(
MultiTouchHookController: {hook1: Hook0, hook2: Hook1, freeHookOnPress: true}
children:
  Hook$i: {repeat: 2, position: [$i * 3, 0], Rigidbody2D: {bodyType: Static}, CircleCollider2D: {radius: 0.5}}
)");
    const auto bodies = hooks.GetAllInChildren<Rigidbody2D>();
    Press(otherJar);
    EXPECT_EQ(bodies[0]->bodyType, BodyType2D::Static);
    EXPECT_EQ(bodies[1]->bodyType, BodyType2D::Dynamic);
    // Released away from the hook, which is still fixed again: what counts is the finger that took
    // it and not where it ends.
    Release(nothing);
    EXPECT_EQ(bodies[1]->bodyType, BodyType2D::Static);
}

}  // namespace
}  // namespace framework
