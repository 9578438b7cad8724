/*
 * Computes a level's coins and diamonds by raising remotely configured bases to the power of the
 * level.
 */
#include "progression/LevelReward.h"

#include <cmath>

#include "progression/Amounts.h"
#include "services/analytics/AnalyticsManager.h"

namespace progression {

LevelReward LevelReward::For(int level) {
    constexpr float leastCoins = 25;
    constexpr float leastDiamonds = 1;
    const auto bases = services::AnalyticsManager::RemoteConfig().Return_rewards_lvl_up();
    const auto exponent = static_cast<float>(level);
    // With a base of 2, level 3 gives 8 + 25 = 33 coins; a base of 0 still leaves 25.
    return {.coins = SaturatedAmount(std::pow(bases.reward_soft_currency, exponent) + leastCoins),
            .diamonds = SaturatedAmount(std::pow(bases.reward_hard_currency, exponent) + leastDiamonds)};
}

}  // namespace progression
