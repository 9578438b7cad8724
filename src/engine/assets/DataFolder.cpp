/*
 * Prefers the data beside the program, and looks in the shared folder only when an installed name
 * is given and nothing is there.
 */
#include "engine/assets/DataFolder.h"

#include "platform/Desktop.h"

namespace engine {

std::string FindDataFolder(const std::string& installedName) {
    const std::filesystem::path programFolder = platform::ProgramFolder();
    const std::filesystem::path beside = programFolder / "data";
    if (installedName.empty() || std::filesystem::exists(beside)) return beside;
    return programFolder.parent_path() / "share" / installedName;
}

}  // namespace engine
