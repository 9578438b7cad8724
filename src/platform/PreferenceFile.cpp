/*
 * Guards the save folder and moves the preferences between memory and its files. Load reads the
 * main database and, if it is sound, refreshes the good copy from it; damage leads to Recover,
 * which falls back on that copy. The database is opened for writing at the first Write, which
 * replaces the whole table. Later writes send just the changed keys, until a failure closes the
 * database and the next Write starts afresh.
 */
#include "platform/PreferenceFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>

#include "platform/PreferenceDatabase.h"
#include "platform/StartError.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* fileName = "preferences.db";
constexpr const char* goodCopyName = "preferences.good.db";
constexpr const char* unfinishedCopyName = "preferences.new.db";

// Appends to the file name itself, as in "preferences.db-wal", where "/" would add a level.
fs::path WithSuffix(fs::path path, const char* suffix) {
    return path += suffix;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

PreferenceFile::PreferenceFile(fs::path saveFolder) : folder(std::move(saveFolder)) {
    Lock();
}

// Stands here because the unique_ptr needs the whole PreferenceDatabase type to delete it.
PreferenceFile::~PreferenceFile() = default;

// The folder itself is locked: that needs no free space, and the lock dies with the process.
void PreferenceFile::Lock() {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Only a lock held elsewhere stops the start. If the folder cannot be made or opened, the lock
    // stays unopened and Write tries again.
    if (opened.IsOpen() && flock(opened.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartError("Pibbohaven is already running with this saved game.");
    }
    lock = std::move(opened);
}

PreferenceStore::Values PreferenceFile::Load(const PreferenceStore::TroubleHandler& onTrouble) {
    const fs::path path = folder / fileName;
    if (!Exists(path) && !Exists(folder / goodCopyName)) return {};
    try {
        std::optional<PreferenceStore::Values> values = PreferenceDatabase::Read(path);
        // A blank file with no copy beside it is a first start that died before its first commit.
        if (!values && !Exists(folder / goodCopyName)) return {};
        // A blank or missing main file beside a good copy is a loss, not a first start.
        if (!values) return Recover(onTrouble);
        // The file has just passed its checks and this run has not written to it yet, so it may
        // replace the good copy.
        WriteCopy(*values, goodCopyName);
        return *std::move(values);
    } catch (const PreferenceDatabase::Error& error) {
        if (error.isDamage) return Recover(onTrouble);
        // The save may be sound, so the game stops here and does not begin a new one over it.
        throw StartError(
            fmt::format("The saved game in {} cannot be read ({}).", folder.string(), error.what()));
    }
}

PreferenceStore::Values PreferenceFile::Recover(const PreferenceStore::TroubleHandler& onTrouble) {
    damagedFileInTheWay = !SetDamagedFileAside();
    std::optional<PreferenceStore::Values> values;
    try {
        values = PreferenceDatabase::Read(folder / goodCopyName);
    } catch (const PreferenceDatabase::Error&) {
        values.reset();
    }
    // While the damaged file still has the name, nothing is written over it; Write tries again to
    // move it.
    if (values && !damagedFileInTheWay) WriteCopy(*values, fileName);
    onTrouble(values ? "The saved game was damaged. It has been set aside, and the last good copy is used."
                     : "The saved game was damaged. It has been set aside, and a new game begins.");
    return values.value_or(PreferenceStore::Values());
}

bool PreferenceFile::SetDamagedFileAside() const {
    const fs::path path = folder / fileName;
    fs::path aside;
    // The empty path makes the loop run at least once. If damaged-1 is taken, it ends with
    // damaged-2.
    for (int number = 1; aside.empty() || Exists(aside); ++number) {
        aside = folder / fmt::format("preferences.damaged-{}.db", number);
    }
    // The main file goes last, so that once it has moved, no old log is left for a new database to
    // pick up.
    for (const char* suffix : {"-wal", "-journal", ""}) {
        std::error_code failure;
        fs::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix), failure);
        // Renaming also fails for a side file that never existed, so only one that is still there
        // counts.
        if (failure && Exists(WithSuffix(path, suffix))) return false;
    }
    return true;
}

// The copy gets its name only once it is whole.
void PreferenceFile::WriteCopy(const PreferenceStore::Values& values, const char* name) const {
    const fs::path unfinished = folder / unfinishedCopyName;
    std::error_code ignored;
    // SQLite would open a leftover from an earlier try and write into it.
    fs::remove(unfinished, ignored);
    try {
        PreferenceDatabase::WriteCopy(unfinished, values);
        // Within one folder the rename replaces the former copy in one step.
        fs::rename(unfinished, folder / name, ignored);
    } catch (const PreferenceDatabase::Error&) {
        // A full disk is reported when the save itself cannot be written.
        fs::remove(unfinished, ignored);
    }
}

std::optional<std::string> PreferenceFile::Write(const PreferenceStore::Values& values,
                                                 const PreferenceStore::Keys& changedKeys, bool sync) {
    try {
        if (database) {
            database->Update(values, changedKeys);
        } else {
            if (!lock.IsOpen()) Lock();
            if (damagedFileInTheWay && !SetDamagedFileAside()) return "the damaged file cannot be moved";
            damagedFileInTheWay = false;
            database = std::make_unique<PreferenceDatabase>(folder / fileName);
            // Changed keys alone would not do here: the file may be new, or lack what an earlier
            // failure lost.
            database->Replace(values);
            // The first write also makes a good copy if there is none, so that later damage has
            // something to fall back on.
            sync = sync || !Exists(folder / goodCopyName);
        }
        if (sync) {
            // A failed sync throws, and the good copy is then left as it was.
            database->Sync();
            WriteCopy(values, goodCopyName);
        }
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        // Closing rolls back a transaction left half done, and has the next Write open the file
        // again and write all values.
        database.reset();
        return error.what();
    }
}

}  // namespace platform
