/*
 * Makes the random choices of the rocket game: where a row falls, which kind a reward is and how
 * long the next gap lasts. It keeps no state, so the caller holds the border and the current gap
 * and passes them in.
 */
#include "minigames/rocket/AsteroidShower.h"

#include "engine/core/Random.h"
#include "framework/core/Chance.h"

namespace minigames {
namespace {

constexpr int pairPercent = 25;
constexpr int rewardPercent = 50;
constexpr int specialRewardPercent = 10;
constexpr int lifeAmongSpecialsPercent = 20;

/// How far from the middle a pair of asteroids keeps, and a reward opposite a single one.
constexpr float pairClearance = 0.85f;
constexpr float rewardClearance = 0.7f;

constexpr float shortestGap = 0.25f;
constexpr float gapStep = 0.01f;

AsteroidShower::Row DrawSingle(float xBorder) {
    const float x = Random::Range(-xBorder, xBorder);
    const float otherSide = x < 0 ? 1 : -1;
    return {.asteroids = {x}, .reward = otherSide * Random::Range(rewardClearance, xBorder)};
}

AsteroidShower::Row DrawPair(float xBorder) {
    const float right = Random::Range(pairClearance, xBorder);
    const float left = -Random::Range(pairClearance, xBorder);
    // The midpoint is equally far from both: asteroids at 1 and -2 put the reward at -0.5, 1.5
    // from each.
    return {.asteroids = {right, left}, .reward = (right + left) / 2};
}

}  // namespace

AsteroidShower::Row AsteroidShower::DrawRow(float xBorder) {
    Row row = Chance(pairPercent) ? DrawPair(xBorder) : DrawSingle(xBorder);
    if (!Chance(rewardPercent)) row.reward.reset();
    return row;
}

CollisionObjectType AsteroidShower::DrawReward() {
    // One draw in ten is special and a fifth of those are lives, which makes 90% gold, 8% chests
    // and 2% lives.
    if (!Chance(specialRewardPercent)) return CollisionObjectType::GoldReward;
    return Chance(lifeAmongSpecialsPercent) ? CollisionObjectType::LifeReward
                                            : CollisionObjectType::ChestReward;
}

float AsteroidShower::ShortenGap(float seconds) {
    return seconds > shortestGap ? seconds - gapStep : seconds;
}

}  // namespace minigames
