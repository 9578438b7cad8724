/*
 * Drives 2D bodies, triggers, effectors and queries through a stepped world and compares them with
 * results worked out by hand. Objects are built from YAML, changed through their public fields
 * while the world runs, and then stepped again. A counting listener records the contact callbacks,
 * and its hook lets a test change the scene from inside one. The expected motion assumes sixty
 * frames a second and a gravity of 9.81.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using Physics2DTest = WorldTest;

struct Counter : Component, ContactListener2D {
    void OnTriggerEnter2D(Collider2D& other) override {
        ++entries;
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
    void OnCollisionEnter2D(Collider2D&) override { ++collisions; }

    // Optional, and run after the entry is counted. An empty function is skipped, so tests that
    // only count can leave it unset.
    std::function<void(Collider2D&)> onEnter;
    int entries = 0;
    int stays = 0;
    int exits = 0;
    int collisions = 0;
};

TEST_F(Physics2DTest, BodiesFollowTheirFieldsAsTheyChange) {
    Object& candy =
        Build("{position: [0, 0, -3], Rigidbody2D: {bodyType: Kinematic, mass: 2}, CircleCollider2D: 1}");
    const Handle<Rigidbody2D> body = candy.Get<Rigidbody2D>();
    RunFor(1);
    EXPECT_EQ(candy.Position().y, 0);

    body->bodyType = BodyType2D::Dynamic;
    body->AddImpulse({4, 0});
    StepFrames(60);
    // The impulse of 4 on a mass of 2 gives 2 units a second, so x reaches 2 after 60 frames while
    // y falls about 9.81 / 2. The z of -3 must survive, as the simulation works in x and y only.
    EXPECT_NEAR(distance(candy.Position(), Vec3(2, -4.92f, -3)), 0, 0.02f);

    body->gravityScale = -1;
    body->drag = 10;
    RunFor(2);
    // Reversed gravity and drag balance where 10 * v = 9.81, and two seconds are ample for the
    // earlier fall to die away.
    EXPECT_NEAR(body->velocity.y, 0.981f, 0.01f);
}

TEST_F(Physics2DTest, BothSidesHearATriggerOnceEvenWhileItsShapeChanges) {
    Object& candy = Build("{position: [0, 3, 0], Rigidbody2D: {}, CircleCollider2D: 0.3}");
    Object& zone = Build("{BoxCollider2D: {size: [2, 2], isTrigger: true}}");
    const std::array counters = {&candy.Add<Counter>(), &zone.Add<Counter>()};
    for (int frame = 0; frame < 90; ++frame) {
        zone.SetEulerAngles({0, 0, static_cast<float>(frame)});
        // Over 90 frames the radius grows from 0.3 to 0.48 while the zone turns a degree a frame.
        // Neither change may count as leaving and entering again.
        candy.Get<CircleCollider2D>()->radius += 0.002f;
        StepFrames(1);
    }
    for (const Counter* counter : counters) {
        EXPECT_EQ(counter->entries, 1);
        EXPECT_GT(counter->stays, 10);
        EXPECT_EQ(counter->exits, 1);
    }
}

TEST_F(Physics2DTest, AListenerMayAdoptOrDestroyWhatItTouches) {
    Object& candy = Build("{position: [0, 2, 0], Rigidbody2D: {}, CircleCollider2D: 0.3}");
    const Handle<Object> bubble = Build("{CircleCollider2D: {radius: 0.6, isTrigger: true}}");
    const Handle<Object> star = Build("{position: [0, -3, 0], CircleCollider2D: {isTrigger: true}}");
    candy.Add<Counter>().onEnter = [&](Collider2D& other) {
        if (&other.Owner() == bubble.Get()) {
            bubble->SetParent(candy);
            bubble->SetLocalPosition({0, 0, -0.1f});
        } else {
            // Runs inside the callback, so the collider that is being reported goes away while its
            // contact is handled.
            other.Owner().DestroyNow();
        }
    };
    RunFor(1.5f);
    EXPECT_FALSE(star);
    // The candy's own circle covers this point too. The bubble is expected, which sits 0.1 lower
    // in z and has moved along as a child.
    EXPECT_EQ(Physics2D::OverlapPoint(candy.Position()), bubble->Get<Collider2D>());
}

TEST_F(Physics2DTest, AnEffectorPushesASleepingBodyAlongItsOwnAngleWhileItIsOn) {
    Object& candy = Build("{Rigidbody2D: {mass: 2, gravityScale: 0}, CircleCollider2D: 0.3}");
    const Handle<Object> cushion = Build(R"(
active: false
rotation: [0, 0, 90]
BoxCollider2D: {size: [20, 20], isTrigger: true}
AreaEffector2D: {forceMagnitude: 12, forceAngle: 90})");
    RunFor(2);
    cushion->SetActive(true);
    StepFrames(31);
    cushion->Get<AreaEffector2D>()->SetEnabled(false);
    StepFrames(30);
    // The object's 90 degrees and the effector's 90 add up to 180, so the push goes toward -x. A
    // force of 12 on a mass of 2 adds 6 a second, or 3 over thirty frames: one of the 31 frames
    // passes before the push shows. The last 30 frames must add nothing.
    EXPECT_NEAR(distance(candy.Get<Rigidbody2D>()->velocity, Vec2(-3, 0)), 0, 0.01f);
}

TEST_F(Physics2DTest, AMaterialGivenAtRunTimeBouncesAndAFloorThatGoesWakesItsLoad) {
    Object& ball = Build("{position: [0, 1, 0], Rigidbody2D: {}, CircleCollider2D: 0.25}");
    Object& floor = Build("{BoxCollider2D: [4, 0.5]}");
    const Counter& counter = ball.Add<Counter>();
    RunFor(2);
    EXPECT_EQ(counter.collisions, 1);
    // The floor's top is at 0.25 and the radius is 0.25, so the ball rests with its centre at 0.5.
    // The single collision shows that it did not bounce.
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);

    floor.Get<Collider2D>()->material.bounciness = 0.9f;
    floor.SetPosition({0, -2, 0});
    RunFor(0.8f);
    // The ball drops 2 units in about 0.64 seconds and lands at about 6.3. With nine tenths of
    // that returned and 0.16 seconds of gravity taken off, about 4 is left. A ball still asleep in
    // mid-air would show 0.
    EXPECT_GT(ball.Get<Rigidbody2D>()->velocity.y, 3);
}

TEST_F(Physics2DTest, QueriesSeeThisMomentsPosesAndSurviveAZeroScale) {
    Object& root = Build(R"(
children:
  Wall: {position: [5, 0, 0], BoxCollider2D: 2}
  Ledge: {position: [2, 0, 0], BoxCollider2D: {size: 1, offset: [0.5, 0], isTrigger: true}})");
    EXPECT_EQ(Physics2D::LinecastAll({0, 0}, {9, 0}).size(), 2u);
    // Hits are ordered from the start of the line: the ledge spans x from 2 to 3, the wall from 4
    // to 6.
    EXPECT_NEAR(Physics2D::LinecastAll({0, 0}, {9, 0}).at(0).distance, 2, 1e-4f);
    EXPECT_FALSE(Physics2D::OverlapPoint({1.8f, 0}));

    // Mirroring flips the offset as well, so the ledge now spans 1 to 2 and covers 1.8. No step
    // runs between the change and the query.
    root.Child(1).SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Physics2D::OverlapPoint({1.8f, 0}));
    root.Child(1).SetLocalScale(Vec3(0));
    EXPECT_NEAR(Physics2D::LinecastAll({0, 0}, {9, 0}).at(0).distance, 4, 1e-4f);
}

}  // namespace
}  // namespace engine
