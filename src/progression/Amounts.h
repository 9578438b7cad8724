#pragma once

#include <string_view>

#include "framework/core/Namespaces.h"

namespace progression {

/// No balance, reward or count is ever larger.
inline constexpr int maxAmount = 9'999'999;

/// Rounded down and kept within 0..maxAmount, however large the powers behind it have grown.
int SaturatedAmount(double value);

/// A saved number, or `fallback` when it is missing or outside `lowest`..`highest`.
int SavedAmount(std::string_view key, int fallback, int lowest = 0, int highest = maxAmount);

}  // namespace progression
