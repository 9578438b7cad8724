#pragma once

#include <optional>
#include <stdexcept>

#include "platform/PreferenceStore.h"

struct sqlite3;

namespace platform {

/// One SQLite file with one table of keys and values. Every failure is thrown as an Error.
class PreferenceDatabase {
public:
    struct Error : std::runtime_error {
        Error(const std::string& reason, bool damage) : std::runtime_error(reason), isDamage(damage) {}

        bool isDamage;  // The file is at fault, and not the disk.
    };

    /// Checks and reads a file. Gives nothing when it is missing or blank.
    static std::optional<PreferenceStore::Values> Read(const std::filesystem::path& path);
    /// Writes a new file that stands by itself and is on the disk when this returns.
    static void WriteCopy(const std::filesystem::path& path, const PreferenceStore::Values& values);

    /// Opens or makes a file for many small commits, which survive the death of the process at once and a
    /// power cut after Sync.
    explicit PreferenceDatabase(const std::filesystem::path& path);

    void Replace(const PreferenceStore::Values& values);
    void Update(const PreferenceStore::Values& values, const PreferenceStore::Keys& changedKeys);
    void Sync();

private:
    PreferenceDatabase(const std::string& name, int flags, const char* settings);

    std::optional<PreferenceStore::Values> ReadAll();
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace platform
