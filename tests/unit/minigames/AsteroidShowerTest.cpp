#include "minigames/rocket/AsteroidShower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/Random.h"

namespace minigames {
namespace {

constexpr int draws = 10000;

TEST(AsteroidShowerTest, RowsStayInTheLaneAndKeepRewardsClearOfAsteroids) {
    constexpr float xBorder = 2.6f;
    Random::Seed(1);
    int pairs = 0;
    int rewards = 0;
    for (int draw = 0; draw < draws; ++draw) {
        const AsteroidShower::Row row = AsteroidShower::DrawRow(xBorder);
        pairs += row.asteroids.size() == 2 ? 1 : 0;
        rewards += row.reward ? 1 : 0;
        for (const float x : row.asteroids) {
            ASSERT_LE(std::abs(x), xBorder);
            if (row.reward) ASSERT_GE(std::abs(x - *row.reward), 0.7f);
        }
    }
    EXPECT_NEAR(pairs, 2500, 200);
    EXPECT_NEAR(rewards, 5000, 200);
}

TEST(AsteroidShowerTest, ChestsAreRareAndLivesRarer) {
    Random::Seed(1);
    std::map<CollisionObjectType, int> counts;
    for (int draw = 0; draw < draws; ++draw) ++counts[AsteroidShower::DrawReward()];
    EXPECT_NEAR(counts[CollisionObjectType::ChestReward], 800, 100);
    EXPECT_NEAR(counts[CollisionObjectType::LifeReward], 200, 50);
}

TEST(AsteroidShowerTest, TheGapShrinksFor76RowsAndThenStays) {
    float gap = 1;
    for (int row = 0; row < 75; ++row) gap = AsteroidShower::ShortenGap(gap);
    EXPECT_GT(gap, 0.25f);
    gap = AsteroidShower::ShortenGap(gap);
    EXPECT_NEAR(gap, 0.24f, 1e-4);
    EXPECT_EQ(AsteroidShower::ShortenGap(gap), gap);
}

}  // namespace
}  // namespace minigames
