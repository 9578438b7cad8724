#pragma once

namespace progression {

/// What reaching a level pays, before any doubling.
struct LevelReward {
    static LevelReward For(int level);

    int coins = 0;
    int diamonds = 0;
};

}  // namespace progression
