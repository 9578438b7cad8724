/*
 * Passes each line to the current sink or to standard error, under one lock so that threads take
 * turns.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine {
namespace {

// Recursive, so that a sink may itself write to the log without locking itself out.
std::recursive_mutex sinkMutex;
Log::Sink currentSink;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(level, line);
    } else if (level != LogLevel::Info) {
        fmt::print(stderr, "{}: {}\n", EnumName(level), line);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace engine
