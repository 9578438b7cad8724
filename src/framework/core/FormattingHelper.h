#pragma once

#include <string>

namespace framework {

/// Writes a number of seconds as a clock would show it. The hours appear from one hour on.
struct FormattingHelper {
    /// "01:15", or "01:02:05".
    static std::string FormatTime(int timeInSeconds);
    /// "01m:15s", or "01h:02m:05s".
    static std::string FormatFullTime(int timeInSeconds);
};

}  // namespace framework
