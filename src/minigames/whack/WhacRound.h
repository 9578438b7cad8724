#pragma once

#include <cmath>

namespace minigames {

/// The score of one round of whac-a-mole: its level, that level's quota of hits and its clock.
class WhacRound {
public:
    static constexpr int GetNumberOfEnemiesOnLevel(int level) { return 20 + 10 * level; }
    /// Every level gets the same time.
    static constexpr int GetSecondsOnLevel(int /*level*/) { return 45; }
    /// The remote reward curve: `progressionScale` coins, grown by `progression` for each cleared level.
    static float RewardRC(float progressionScale, float progression, int timesCompleted) {
        return std::pow(progression, static_cast<float>(timesCompleted)) * progressionScale;
    }

    int NumberOfCorrectToHit() const { return GetNumberOfEnemiesOnLevel(currentLevel); }

    /// Answers whether the hit has filled the quota, and so begun the next level.
    bool CountHit() {
        if (++numberOfCorrectHits < NumberOfCorrectToHit()) return false;
        *this = {.currentLevel = currentLevel + 1, .secondsLeft = GetSecondsOnLevel(currentLevel + 1)};
        return true;
    }

    /// Only cleared levels count, and the fraction is dropped.
    int Coins(float progressionScale, float progression) const {
        return static_cast<int>(RewardRC(progressionScale, progression, currentLevel));
    }

    int currentLevel = 0;
    int numberOfCorrectHits = 0;
    int secondsLeft = GetSecondsOnLevel(0);
};

}  // namespace minigames
