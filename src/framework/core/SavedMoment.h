#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Device.h"

namespace framework {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// A moment as it is saved: a signed 64-bit number in decimal, with the top bit set and the low 62 bits
/// counting ticks of 100 ns since the year 1, UTC.
std::string EncodeMoment(platform::Device::TimePoint moment);

/// From a saved moment to `now`, which may be negative; none when the text is not a number.
std::optional<Ticks> TimeSince(std::string_view encodedMoment, platform::Device::TimePoint now);

/// The whole seconds from a saved moment to `now`; 0 when the text is unreadable or lies in the future.
int64_t SecondsSince(std::string_view encodedMoment, platform::Device::TimePoint now);

}  // namespace framework
