/*
 * Turns a clock reading into decimal text and measures the time from such a text to a later
 * reading. Both sides are counted in ticks from the year 1, so a plain subtraction gives the
 * distance. The mark added when encoding is masked off when decoding, before any arithmetic.
 */
#include "framework/core/SavedMoment.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace framework {
namespace {

constexpr Ticks yearOneTo1970 = std::chrono::seconds(62'135'596'800);
constexpr int64_t localTimeMark = std::numeric_limits<int64_t>::min();
constexpr int64_t tickBits = (int64_t{1} << 62) - 1;

Ticks SinceYearOne(platform::Device::TimePoint moment) {
    return std::chrono::floor<Ticks>(moment.time_since_epoch()) + yearOneTo1970;
}

std::optional<Ticks> Decode(std::string_view encodedMoment) {
    int64_t encoded = 0;
    const char* end = encodedMoment.data() + encodedMoment.size();
    const auto parsed = std::from_chars(encodedMoment.data(), end, encoded);
    // The whole text must be one number that fits 64 bits: an empty text or "12a" is refused.
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    return Ticks(encoded & tickBits);
}

}  // namespace

std::string EncodeMoment(platform::Device::TimePoint moment) {
    // The mark is the sign bit, so the saved text begins with a minus.
    return std::to_string(SinceYearOne(moment).count() | localTimeMark);
}

std::optional<Ticks> TimeSince(std::string_view encodedMoment, platform::Device::TimePoint now) {
    const std::optional<Ticks> then = Decode(encodedMoment);
    return then ? std::optional(SinceYearOne(now) - *then) : std::nullopt;
}

int64_t SecondsSince(std::string_view encodedMoment, platform::Device::TimePoint now) {
    const std::optional<Ticks> then = Decode(encodedMoment);
    // A moment before 1970 counts as unset: a saved "0" gives 0 seconds, not some two thousand
    // years.
    if (!then || *then < yearOneTo1970) return 0;
    return std::max<int64_t>(std::chrono::floor<std::chrono::seconds>(SinceYearOne(now) - *then).count(), 0);
}

}  // namespace framework
