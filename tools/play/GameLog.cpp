/*
 * Listens to the game's log and keeps each line in a journal for `expect log`. The first exception
 * is also kept apart, and FailOnLoggedException turns it into a Failure. The sink and both readers
 * hold the same mutex.
 */
#include "GameLog.h"

#include <mutex>

#include "Journal.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace play {
namespace {

using engine::LogLevel;

std::mutex mutex;
Journal lines;
// Later exceptions do not replace it, so the failure names the earliest. Using up or forgetting
// journal lines leaves it in place.
std::optional<std::string> firstException;

Finding WasLogged(Session& /*session*/, Arguments& arguments) {
    const std::scoped_lock lock(mutex);
    return lines.TakeContaining(arguments);
}

const CheckRegistration log("log TEXT", When::Playing, WasLogged);

}  // namespace

void ListenToLog(bool verbose) {
    engine::Log::SetSink([verbose](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        if (verbose || level >= LogLevel::Error) fmt::print("{}: {}\n", engine::EnumName(level), line);
        if (level == LogLevel::Exception && !firstException) firstException = line;
        lines.Record(line);
    });
}

void FailOnLoggedException() {
    const std::scoped_lock lock(mutex);
    if (firstException) throw Failure("the game threw: " + *firstException);
}

}  // namespace play
