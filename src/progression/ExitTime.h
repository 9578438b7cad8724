#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Device.h"

namespace progression {

/// A moment as it is saved: a signed 64-bit number in decimal, with the top bit set and the low 62 bits
/// counting ticks of 100 ns since the year 1, UTC.
std::string EncodeMoment(platform::Device::TimePoint moment);

/// The whole seconds from a saved moment to `now`; 0 when the text is unreadable or lies in the future.
int64_t SecondsSince(std::string_view encodedMoment, platform::Device::TimePoint now);

}  // namespace progression
