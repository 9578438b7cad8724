#pragma once

#include <optional>
#include <vector>

#include "framework/core/Namespaces.h"

namespace minigames {

/// What falls in the rocket game. The three rewards are in the order of the controller's `rewards`.
enum class CollisionObjectType { Asteroid, GoldReward, ChestReward, LifeReward };

/// The chances and the pace of the rocket game: where things fall, and how soon after each other.
struct AsteroidShower {
    /// What starts to fall at one moment, by its x.
    struct Row {
        std::vector<float> asteroids;
        std::optional<float> reward;
    };

    /// One asteroid or two, within `xBorder` of the middle, and perhaps a reward that is clear of them.
    static Row DrawRow(float xBorder);
    static CollisionObjectType DrawReward();
    /// The seconds between two rows, one row later.
    static float ShortenGap(float seconds);
};

}  // namespace minigames
