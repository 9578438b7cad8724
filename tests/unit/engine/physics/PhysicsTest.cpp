/*
 * Checks 3D rays, sweeps, overlaps, trigger and pointer callbacks, and rigid body motion against
 * values worked out from simple shapes. Query tests ask right after building or moving objects,
 * without a step, so they depend on current poses. Callback tests add a listener that writes down
 * what it hears, then step the world, because callbacks arrive during steps. Pointer input passes
 * through the static InputFeed, which outlives a single test's world and has to be reset.
 */
#include "engine/physics/Physics.h"

#include "engine/input/InputFeed.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using PhysicsTest = WorldTest;

// Keeps pointer events and the names of entered colliders in one list, so a test can check order
// and repetition together. Objects need their names before contact, since the name is copied as
// the callback runs.
struct Witness : Component, ColliderPointerListener, TriggerListener {
    void OnColliderEntered() override { heard.emplace_back("entered"); }
    void OnColliderPressed() override { heard.emplace_back("pressed"); }
    void OnColliderClicked() override { heard.emplace_back("clicked"); }
    void OnColliderReleased() override { heard.emplace_back("released"); }
    void OnTriggerEnter(Collider& other) override { heard.push_back(other.Owner().name); }

    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, RaysMeetEachShapeUnderAnyScale) {
    // No real distance is negative, so -1 can stand for a ray that hits nothing.
    constexpr float miss = -1;
    // Each distance is 10 plus the z where the ray enters. In the third case the scale of -2 moves
    // the box's centre to z = -2 and doubles its half depth to 2, so it spans -4 to 0 and gives 6.
    // The box of 30 holds the ray's start and counts as a miss. The capsule at y = 2.6 has its
    // lower cap centred at 0.6, where a unit sphere is 0.8 deep, giving 9.2.
    const struct {
        const char* object;
        float distance;
    } cases[] = {
        {"{BoxCollider: 2}", 9},
        {"{BoxCollider: 2, rotation: [0, 45, 0]}", 10 - std::sqrt(2.0f)},
        {"{BoxCollider: {size: 2, center: [0, 0, 1]}, scale: [1, 1, -2]}", 6},
        {"{BoxCollider: 2, scale: [1, 1, 0]}", 10},
        {"{BoxCollider: 2, scale: 0}", miss},
        {"{BoxCollider: 30}", miss},
        {"{BoxCollider: 2, position: [0, 0, -20]}", miss},
        {"{SphereCollider: 1, scale: [-3, 1, 1]}", 7},
        {"{SphereCollider: 0.001, position: [0.0006, 0, 0]}", 9.9992f},
        {"{SphereCollider: 1, scale: 0}", miss},
        {"{CapsuleCollider: {radius: 1, height: 6}, position: [0, 1.5, 0]}", 9},
        {"{CapsuleCollider: {radius: 1, height: 6}, position: [0, 2.6, 0]}", 9.2f},
        {"{CapsuleCollider: {radius: 1, height: 6}, position: [0, 3.1, 0]}", miss},
        {"{CapsuleCollider: {radius: 1, height: 6, axis: Z}}", 7},
    };
    for (const auto& each : cases) {
        Object& object = Build(each.object);
        // The direction is 50 long on purpose: the distance must come out in world units, not in
        // multiples of the direction.
        const auto hit = Physics::Raycast({{0, 0, -10}, {0, 0, 50}});
        EXPECT_NEAR(hit ? hit->distance : miss, each.distance, 1e-4f) << each.object;
        // A shape left standing could be hit by the next case's ray.
        object.DestroyNow();
    }
}

TEST_F(PhysicsTest, RaysGiveTheNearestEnabledColliderOfTheirLayersAsItStandsNow) {
    Object& root = Build(R"(
children:
  Far: {position: [0, 0, 5], BoxCollider: 1}
  Near: {position: [0, 0, 2], layer: Foam, SphereCollider: {radius: 0.5, isTrigger: true}})");
    const auto nameHit = [](float reach = Physics::unlimited, LayerMask mask = {}) {
        const auto hit = Physics::Raycast({Vec3(0), {0, 0, 1}}, reach, mask);
        return hit ? hit->object->name : "";
    };
    EXPECT_EQ(nameHit(), "Near");
    // The sphere's surface starts at z = 1.5, beyond a reach of 1.
    EXPECT_EQ(nameHit(1), "");
    EXPECT_EQ(nameHit(30, LayerMask::Except({"Foam"})), "Far");
    // The path runs 0.6 beside the axis and the sphere reaches 0.5, leaving a gap of 0.1. A radius
    // of 0.05 passes and 0.2 hits. The path ends at z = 3, short of the far box.
    EXPECT_FALSE(Physics::Sweep({0.6f, 0, 0}, {0.6f, 0, 3}, 0.05f));
    EXPECT_TRUE(Physics::Sweep({0.6f, 0, 0}, {0.6f, 0, 3}, 0.2f));

    root.Child(0).SetPosition({0, 0, 1});
    EXPECT_EQ(nameHit(), "Far");
    root.Child(0).Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(nameHit(), "Near");
    // The body sits on the root, yet its flag takes the child's collider out of the queries too.
    root.Add<Rigidbody>().detectCollisions = false;
    EXPECT_EQ(nameHit(), "");
}

TEST_F(PhysicsTest, OverlapsAreExactWhereBoundsAreNot) {
    // The box's corner at (1, 1) decides every case. From (1.7, 1.7) it is 0.99 away, within the
    // sphere's radius of 1, and from (1.8, 1.8) it is 1.13 away. The tilted capsule's axis passes
    // the corner at 0.07 or 0.14, against a radius of 0.1. Bounding boxes would overlap in all
    // six.
    const Volume box = Build("{BoxCollider: 2}").Get<Collider>()->WorldVolume();
    const struct {
        const char* object;
        bool overlaps;
    } cases[] = {
        {"{SphereCollider: 1, position: [1.7, 1.7, 0]}", true},
        {"{SphereCollider: 1, position: [1.8, 1.8, 0]}", false},
        {"{BoxCollider: 2, rotation: [0, 0, 45], position: [1.7, 1.7, 0]}", true},
        {"{BoxCollider: 2, rotation: [0, 0, 45], position: [1.8, 1.8, 0]}", false},
        {"{CapsuleCollider: {radius: 0.1, height: 9}, rotation: [0, 0, 45], position: [3.1, -1, 0]}", true},
        {"{CapsuleCollider: {radius: 0.1, height: 9}, rotation: [0, 0, 45], position: [3.2, -1, 0]}", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(box.Overlaps(Build(each.object).Get<Collider>()->WorldVolume()), each.overlaps)
            << each.object;
}

TEST_F(PhysicsTest, BothSidesHearEachTriggerEntryOnce) {
    Object& hammer = Build("{position: [5, 0, 0], BoxCollider: {isTrigger: true}}");
    Object& mole = Build("{SphereCollider: 0.5}");
    hammer.name = "Hammer";
    mole.name = "Mole";
    const Witness& ofHammer = hammer.Add<Witness>();
    const Witness& ofMole = mole.Add<Witness>();
    StepFrames(2);

    hammer.SetPosition({0.9f, 0, 0});
    StepFrames(3);
    // Three frames of lasting overlap still make one entry.
    EXPECT_THAT(ofHammer.heard, ElementsAre("Mole"));
    EXPECT_THAT(ofMole.heard, ElementsAre("Hammer"));

    // No step runs while the mole is off, yet switching it off and on must count as a new entry.
    mole.SetActive(false);
    mole.SetActive(true);
    StepFrames(1);
    EXPECT_THAT(ofHammer.heard, ElementsAre("Mole", "Mole"));
}

TEST_F(PhysicsTest, TheReleaseGoesToWhatWasPressedAndAChildReportsToItsBody) {
    Object& root = Build(R"(
children:
  Eye: {position: [0, 0, -10], Camera: {}}
  Left: {position: [-1, 0, 0], Rigidbody: {isKinematic: true}, children: {Part: {BoxCollider: 1}}}
  Right: {position: [1, 0, 0], BoxCollider: 1})");
    Witness& left = root.Child(1).Add<Witness>();
    const Witness& right = root.Child(2).Add<Witness>();
    // Feeds one pointer action at the screen position of a world x, then begins the input frame
    // before the step, so that the step sees the action.
    const auto act = [&](void (*action)(int, Vec2), float x) {
        action(0, Camera::Main()->WorldToScreenPoint({x, 0, 0}));
        InputFeed::BeginFrame();
        world.Step();
    };
    act(InputFeed::Move, 1);
    act(InputFeed::Press, -1);
    act(InputFeed::Release, -1);
    // The box belongs to the child Part, while the witness sits on its parent, which has the body.
    // Taking the list also empties it for the second half.
    EXPECT_THAT(std::exchange(left.heard, {}), ElementsAre("entered", "pressed", "clicked", "released"));

    act(InputFeed::Press, -1);
    act(InputFeed::Move, 1);
    act(InputFeed::Release, 1);
    // The press began on the left, so the left hears the release although the pointer ends on the
    // right. It gets no click, as the pointer is no longer over it.
    EXPECT_THAT(left.heard, ElementsAre("entered", "pressed", "released"));
    EXPECT_THAT(right.heard, ElementsAre("entered"));
    InputFeed::Reset();
}

TEST_F(PhysicsTest, TinyFoodsDropIntoACartComeToRestAndRideAlong) {
    Object& cart = Build(R"(
children:
  Floor: {BoxCollider: [0.1, 0.002, 0.1]}
  Left: {position: [-0.04, 0.1, 0], BoxCollider: [0.002, 0.2, 0.1]}
  Right: {position: [0.04, 0.1, 0], BoxCollider: [0.002, 0.2, 0.1]}
  Back: {position: [0, 0.1, -0.04], BoxCollider: [0.1, 0.2, 0.002]}
  Front: {position: [0, 0.1, 0.04], BoxCollider: [0.1, 0.2, 0.002]})");
    std::vector<Handle<Rigidbody>> foods;
    for (int count = 0; count < 8; ++count) {
        Object& food = Build(count % 2 ? "{position: [0, 0.1, 0], BoxCollider: 0.015}"
                                       : "{position: [0, 0.1, 0], SphereCollider: 0.008}",
                             cart);
        Rigidbody& body = food.Add<Rigidbody>();
        body.mass = 0.15f;
        body.drag = 22;
        // Gravity against a drag of 22 levels off near 0.45 units a second, or 0.007 a frame. That
        // is over three times the floor's thickness of 0.002, so a food could step through it
        // between two frames.
        body.continuous = true;
        body.AddImpulse({0.01f * static_cast<float>(count), 0.15f, 0});
        body.AddAngularImpulse({10, 3, 7});
        foods.emplace_back(body);
        RunFor(0.05f);
        EXPECT_GT(food.Position().y, 0.11f);
        RunFor(0.5f);
    }
    RunFor(6);
    // The first food goes on without a working body and must ride along as a mere child, while the
    // others are simulated. The cart jumps 0.3, three times its width, so anything left behind
    // fails the local position checks.
    foods.front()->SetEnabled(false);
    cart.SetPosition({0.3f, 0, 0});
    RunFor(6);
    for (const Handle<Rigidbody>& food : foods) {
        const Vec3 position = food->Owner().LocalPosition();
        // The floor's top is at 0.001. A food lying on it has its centre near 0.009, and the range
        // up to 0.025 leaves room for one stacked on another.
        EXPECT_NEAR(position.y, 0.016f, 0.009f);
        EXPECT_LT(std::max(std::abs(position.x), std::abs(position.z)), 0.035f);
        EXPECT_LT(length(food->velocity), 0.01f);
    }
}

TEST_F(PhysicsTest, APokeTiltsABodyAwayUnlessItIsKinematic) {
    Object& toy = Build("{BoxCollider: [2, 2, 0.2], Rigidbody: {useGravity: false, isKinematic: true}}");
    const Handle<Rigidbody> body = toy.Get<Rigidbody>();
    const auto poke = [&] {
        body->AddForceAtPosition({0, 0, 10}, {1, 0, 0});
        StepFrames(10);
        return toy.Right().z;
    };
    EXPECT_EQ(poke(), 0);
    body->isKinematic = false;
    EXPECT_GT(poke(), 0.05f);
    // The force acts for a single frame. The exact speed also shows that the poke given while the
    // body was kinematic was not stored up.
    EXPECT_NEAR(body->velocity.z, 10 * Time::frameSeconds, 1e-4f);
}

}  // namespace
}  // namespace engine
