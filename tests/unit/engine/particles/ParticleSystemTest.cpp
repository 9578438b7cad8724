/*
 * Runs particle effects in a small world and checks how many particles live and what they hit.
 * Scenes come from YAML text and time moves through RunFor, so the expected counts follow from
 * rate, life and elapsed seconds. Helper components act from inside the scene: one counts hits,
 * the other stops effects as it is enabled.
 */
#include "engine/particles/ParticleSystem.h"

#include "support/WorldTest.h"

using namespace engine;

namespace {

using ParticleSystemTest = WorldTest;

/// Stops the effects below it as it is enabled, which is ahead of their own enable steps.
class Stopper : public Component {
    void OnEnable() override { Owner().GetInChildren<ParticleSystem>()->Stop(); }
};

class DropCounter : public Component, public ParticleListener {
public:
    void OnParticleCollision(ParticleSystem& /*source*/) override { ++drops; }

    int drops = 0;
};

TEST_F(ParticleSystemTest, FastTinyDropsHitOnlyTheirLayersOnceEach) {
    Object& bath = Build(R"(
children:
  Shower:
    position: [0, 0.2, 0]
    ParticleSystem:
      effect: {burst: 5, direction: [0, -1, 0], speed: 30, size: 0.02}
      scale: 0.1
      collidesWith: [Foam]
  Pet: {position: [0, 0.15, 0], SphereCollider: {radius: 0.01}}
  Bubble: {position: [0, 0.075, 0], layer: Foam, SphereCollider: {radius: 0.005}}
)");
    // Even at a tenth of its speed, 3 units a second, a drop crosses 0.05 units in a sixtieth of a
    // second. That is five times the bubble's width, so comparing end positions alone could miss
    // it.
    const auto& pet = bath.FindDescendant("Pet")->Add<DropCounter>();
    const auto& bubble = bath.FindDescendant("Bubble")->Add<DropCounter>();
    RunFor(0.5f);
    EXPECT_EQ(pet.drops, 0);
    EXPECT_EQ(bubble.drops, 5);
    EXPECT_EQ(bath.GetInChildren<ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, AStoppedLoopLetsItsParticlesLiveOut) {
    const auto stream =
        Build("ParticleSystem: {effect: {loop: true, rate: 10, life: 2}}").Get<ParticleSystem>();
    RunFor(5);
    // Ten a second, each living two seconds, level off at 20. One second after the stop, only
    // those born in the last second remain, about 10.
    EXPECT_NEAR(stream->ParticleCount(), 20, 1);
    stream->Stop();
    RunFor(1);
    EXPECT_FALSE(stream->IsPlaying());
    EXPECT_NEAR(stream->ParticleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, AOneOffBurstsOnceAndCanDestroyItsObject) {
    const Handle<Object> puff =
        Build("ParticleSystem: {effect: {burst: {0: 3, 0.5: 4}}, destroyWhenDone: true}");
    RunFor(0.9f);
    EXPECT_EQ(puff->Get<ParticleSystem>()->ParticleCount(), 7);
    RunFor(0.7f);
    EXPECT_FALSE(puff);
}

TEST_F(ParticleSystemTest, AParentCanStopAnEffectBeforeItsOwnEnableStep) {
    Object& room =
        Build("{active: false, children: {Water: {ParticleSystem: {effect: {loop: true, rate: 10}}}}}");
    // The room is built inactive so that the stopper is in place before anything below it is
    // enabled.
    room.Add<Stopper>();
    room.SetActive(true);
    RunFor(1);
    EXPECT_EQ(room.GetInChildren<ParticleSystem>()->ParticleCount(), 0);
}

}  // namespace
