#pragma once

#include <vector>

#include "framework/core/Namespaces.h"

namespace minigames {

/// Decides who comes out of which hole. The waves grow with the player's hits, and fall back when full.
class WhacWaves {
public:
    struct Appearance {
        int hole;
        bool correct;
        /// 1 is the slowest and 2 the fastest.
        float speed;
    };

    /// The correct characters and then the wrong ones, each in a hole of its own.
    std::vector<Appearance> Draw(int holeCount) const;
    void AfterCorrectHit();

    int numberOfPositionsToShow = 1;
    int numberOfWrongToShow = 0;
};

}  // namespace minigames
