#pragma once

#include <string>

namespace engine {

/// The folder with `content/` and `baked/`: `data` beside the program, or `../share/<installedName>`.
std::string FindDataFolder(const std::string& installedName = "");

}  // namespace engine
