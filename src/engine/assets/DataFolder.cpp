#include "engine/assets/DataFolder.h"

#include <filesystem>

namespace engine {

std::string FindDataFolder(const std::string& installedName) {
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path beside = programFolder / "data";
    if (installedName.empty() || std::filesystem::exists(beside)) return beside;
    return programFolder.parent_path() / "share" / installedName;
}

}  // namespace engine
