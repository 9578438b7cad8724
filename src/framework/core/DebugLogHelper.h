#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace framework {

/// Writes a finished text as a debug line.
struct DebugLogHelper {
    static void Log(std::string_view log) { engine::Log::Write(engine::LogLevel::Info, log); }
};

}  // namespace framework
