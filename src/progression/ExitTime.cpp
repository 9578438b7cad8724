/*
 * Turns a moment into the tick text that is saved, and that text back into the seconds gone by
 * since. Both ways count through SinceYearOne, so that they compare in one unit.
 */
#include "progression/ExitTime.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace progression {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// 719,162 days of 86,400 seconds.
constexpr Ticks yearOneTo1970 = std::chrono::seconds(62'135'596'800);
constexpr int64_t localTimeMark = std::numeric_limits<int64_t>::min();
constexpr int64_t tickBits = (int64_t{1} << 62) - 1;

Ticks SinceYearOne(platform::Device::TimePoint moment) {
    return std::chrono::floor<Ticks>(moment.time_since_epoch()) + yearOneTo1970;
}

}  // namespace

std::string EncodeMoment(platform::Device::TimePoint moment) {
    // The set top bit makes the number negative in print; SecondsSince masks it off again.
    return std::to_string(SinceYearOne(moment).count() | localTimeMark);
}

int64_t SecondsSince(std::string_view encodedMoment, platform::Device::TimePoint now) {
    int64_t encoded = 0;
    const char* end = encodedMoment.data() + encodedMoment.size();
    const auto parsed = std::from_chars(encodedMoment.data(), end, encoded);
    if (parsed.ec != std::errc() || parsed.ptr != end) return 0;

    const Ticks then(encoded & tickBits);
    // Catches numbers that parse but lie before 1970, such as 5.
    if (then < yearOneTo1970) return 0;
    return std::max<int64_t>(std::chrono::floor<std::chrono::seconds>(SinceYearOne(now) - then).count(), 0);
}

}  // namespace progression
