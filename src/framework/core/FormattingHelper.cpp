/*
 * Splits a number of seconds once into clock fields and prints them in one of two styles, both
 * leaving out the hours while they are zero.
 */
#include "framework/core/FormattingHelper.h"

#include <fmt/format.h>

namespace framework {

namespace {

struct ClockTime {
    // Minutes are reduced modulo 60 after the division, so 3725 gives 1, 2 and 5. Hours are not
    // reduced: 90000 gives 25.
    explicit ClockTime(int total) : hours(total / 3600), minutes(total / 60 % 60), seconds(total % 60) {}

    int hours;
    int minutes;
    int seconds;
};

}  // namespace

std::string FormattingHelper::FormatTime(int timeInSeconds) {
    const ClockTime time(timeInSeconds);
    if (time.hours == 0) return fmt::format("{:02}:{:02}", time.minutes, time.seconds);
    return fmt::format("{:02}:{:02}:{:02}", time.hours, time.minutes, time.seconds);
}

std::string FormattingHelper::FormatFullTime(int timeInSeconds) {
    const ClockTime time(timeInSeconds);
    if (time.hours == 0) return fmt::format("{:02}m:{:02}s", time.minutes, time.seconds);
    return fmt::format("{:02}h:{:02}m:{:02}s", time.hours, time.minutes, time.seconds);
}

}  // namespace framework
