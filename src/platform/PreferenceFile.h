#pragma once

#include <optional>

#include "platform/FileDescriptor.h"
#include "platform/PreferenceStore.h"

namespace platform {

class PreferenceDatabase;

/// The disk side of the preference store: the lock that keeps a second copy of the game out, the database,
/// and the last good copy that stands in for a damaged one.
class PreferenceFile {
public:
    /// Throws StartError when another copy of the game holds the folder.
    explicit PreferenceFile(std::filesystem::path saveFolder);
    ~PreferenceFile();

    /// Throws StartError when there is a save that is sound for all we know, but cannot be read.
    PreferenceStore::Values Load(const PreferenceStore::TroubleHandler& onTrouble);

    /// Writes the changed keys in one transaction. Returns the reason when it could not.
    std::optional<std::string> Write(const PreferenceStore::Values& values,
                                     const PreferenceStore::Keys& changedKeys, bool sync);

private:
    void Lock();
    PreferenceStore::Values Recover(const PreferenceStore::TroubleHandler& onTrouble);
    bool SetDamagedFileAside() const;
    void WriteCopy(const PreferenceStore::Values& values, const char* name) const;

    std::filesystem::path folder;
    FileDescriptor lock;
    std::unique_ptr<PreferenceDatabase> database;
    bool damagedFileInTheWay = false;
};

}  // namespace platform
