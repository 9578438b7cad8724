#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "minigames/whack/CameraShake.h"
#include "minigames/whack/WhacRound.h"
#include "minigames/whack/WhacWaves.h"
#include "support/WorldTest.h"

namespace minigames {
namespace {

TEST(WhacRoundTest, EachLevelAsksForMoreHitsRefillsTheClockAndPaysMore) {
    WhacRound round;
    EXPECT_EQ(round.Coins(10, 1.5f), 10);
    for (const auto [quota, coins] : {std::pair{20, 15}, {30, 22}, {40, 33}}) {
        round.secondsLeft = 3;
        for (int hit = 1; hit < quota; ++hit) ASSERT_FALSE(round.CountHit());
        ASSERT_TRUE(round.CountHit());
        EXPECT_EQ(round.secondsLeft, 45);
        EXPECT_EQ(round.Coins(10, 1.5f), coins);
    }
}

TEST(WhacWavesTest, WavesGrowByOneAtMostAndFallBackWhenFull) {
    Random::Seed(1);
    WhacWaves waves;
    std::set<std::pair<int, int>> steps;
    for (int hit = 0; hit < 1000; ++hit) {
        const WhacWaves before = waves;
        waves.AfterCorrectHit();
        steps.emplace(before.numberOfPositionsToShow, waves.numberOfPositionsToShow);
        if (waves.numberOfPositionsToShow < 3)
            ASSERT_EQ(waves.numberOfWrongToShow, before.numberOfWrongToShow);
    }
    const std::set<std::pair<int, int>> allowed{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4},
                                                {4, 4}, {4, 5}, {5, 1}, {5, 2}, {5, 3}};
    EXPECT_EQ(steps, allowed);
}

TEST(WhacWavesTest, TheFullestWaveGivesEachCharacterAHoleOfItsOwn) {
    const WhacWaves waves{.numberOfPositionsToShow = 5, .numberOfWrongToShow = 1};
    std::set<int> holes;
    int correctOnes = 0;
    for (const WhacWaves::Appearance& appearance : waves.Draw(6)) {
        holes.insert(appearance.hole);
        correctOnes += appearance.correct ? 1 : 0;
    }
    EXPECT_EQ(holes, (std::set{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(correctOnes, 5);
}

using CameraShakeTest = WorldTest;

TEST_F(CameraShakeTest, AShakeDuringAShakeEndsWhereTheFirstBegan) {
    Object& camera = Build("{position: [1, 2, 3], rotation: [35, 180, 0], CameraShake: }");
    const Quat rotation = camera.LocalRotation();

    camera.Get<CameraShake>()->Shake();
    StepFrames(5);
    camera.Get<CameraShake>()->Shake();
    StepFrames(18);
    EXPECT_NE(camera.LocalPosition(), Vec3(1, 2, 3));
    StepFrames(5);
    EXPECT_EQ(camera.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_NEAR(dot(camera.LocalRotation(), rotation), 1, 1e-6);
}

}  // namespace
}  // namespace minigames
