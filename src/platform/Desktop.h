#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// Starts a program from the search path with exactly these arguments, with no shell and without waiting for
/// it. Returns false when there is no such program.
bool StartProgram(std::vector<std::string> arguments);

/// Shows a passing notice on the desktop, where the desktop can.
bool ShowDesktopNotice(const std::string& title, const std::string& text);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace platform
