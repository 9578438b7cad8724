#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The debug log. Any thread may write to it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string_view line);

    /// Sends all lines to `sink`, one at a time, and returns the sink it replaces. With none, everything but
    /// information goes to the standard error stream.
    static Sink SetSink(Sink sink);
};

/// Runs a callback. An exception abandons only that callback, and is logged.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, error.what());
    }
}

}  // namespace engine
