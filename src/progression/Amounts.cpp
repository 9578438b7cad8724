/*
 * Forces computed and saved numbers into the range that the game allows.
 */
#include "progression/Amounts.h"

#include <algorithm>

#include "framework/core/PlayerPrefs.h"

namespace progression {

int SaturatedAmount(double value) {
    // The limit is applied before the cast, which would be undefined for a double beyond int. 12.9
    // gives 12, and NaN gives 0.
    return value > 0 ? static_cast<int>(std::min<double>(value, maxAmount)) : 0;
}

int SavedAmount(std::string_view key, int fallback, int lowest, int highest) {
    const int saved = PlayerPrefs::GetInt(key, fallback);
    return saved >= lowest && saved <= highest ? saved : fallback;
}

}  // namespace progression
