#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// One entry of Swingfall's level list, with the player's record in it.
struct Level {
    static void Describe(Schema<Level>& schema);

    std::string levelName;
    /// Its position in the list, counted from 1.
    int levelId = 0;
    std::string addressablePath;

    bool isCompleted = false;
    /// The most in any one win.
    int starsCollected = 0;
    int completitionTime = 0;
    int score = 0;
};

using Levels = std::vector<Level>;

/// Keeps the levels' records in four saved arrays, in the order of the list.
struct SwingfallSaveHelper {
    /// What a short or damaged array lacks reads as not yet played.
    static void LoadData(Levels& levels);
    static void SaveData(const Levels& levels);
};

}  // namespace minigames
