/*
 * Keeps preferences as rows of one SQLite table and turns SQLite's failures into Error, marked as
 * damage or not. Reading opens the file, or a scratch copy of it, checks it and loads the rows
 * into a map. Writing replaces the whole table or only the changed keys, in one transaction. On a
 * new file Replace must come before Update, since it is what creates the table. After a write has
 * thrown, its transaction may still be open, and closing the connection rolls it back.
 */
#include "platform/PreferenceDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <limits>

#include "platform/TemporaryFolder.h"

namespace platform {
namespace {

constexpr int openOrCreate = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
constexpr std::uintmax_t pageSize = 4096;
constexpr const char* putSql = "INSERT OR REPLACE INTO preferences VALUES (?, ?)";

// Passes success codes through, so that NextRow can tell a row from the end.
int Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // The statements are fixed, so a plain error means that the tables are not ours.
    const bool damage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw PreferenceDatabase::Error(sqlite3_errstr(result), damage);
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
        statement.reset(prepared);
    }

    bool NextRow() { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    template <class... Arguments>
    void Run(const Arguments&... arguments) {
        // SQLite counts parameters from 1, and the comma fold binds the arguments from left to
        // right.
        int position = 0;
        (Bind(++position, arguments), ...);
        NextRow();
        // A statement that has been stepped takes no new bindings until it is reset, and the
        // callers run one statement for many keys.
        sqlite3_reset(statement.get());
    }

    // The length comes from the column and not from a terminator, so text with zero bytes inside
    // comes back whole. An empty value may give a null pointer, which with a length of 0 makes an
    // empty string.
    std::string Text(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
        return {bytes, bytes + sqlite3_column_bytes(statement.get(), column)};
    }

    // The value column has no declared type, so SQLite keeps each value in the class it was bound
    // with, and that class picks the variant's type again.
    PreferenceStore::Value Value(int column) {
        switch (sqlite3_column_type(statement.get(), column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement.get(), column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement.get(), column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // How SQLite keeps a NaN.
            default: return Text(column);
        }
    }

private:
    void Bind(int position, int value) { Check(sqlite3_bind_int(statement.get(), position, value)); }
    // Every finite float is exact as a double, so Value gets the same number back.
    void Bind(int position, float value) { Check(sqlite3_bind_double(statement.get(), position, value)); }
    // The null destructor means that SQLite makes no copy: the text must stay alive and unchanged
    // until the step is done.
    void Bind(int position, const std::string& text) {
        Check(sqlite3_bind_text(statement.get(), position, text.data(), static_cast<int>(text.size()),
                                nullptr));
    }
    void Bind(int position, const PreferenceStore::Value& value) {
        std::visit([&](const auto& held) { Bind(position, held); }, value);
    }

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{nullptr, sqlite3_finalize};
};

// For a missing log the size comes back as the largest integer, so the error has to be checked
// too.
bool HasLog(const std::filesystem::path& path) {
    std::error_code missing;
    return std::filesystem::file_size(path.string() + "-wal", missing) > 0 && !missing;
}

// Asks for the effective user, by whom opening a file is judged. The folder counts as well,
// because SQLite makes its log beside the file.
bool CanWriteBeside(const std::filesystem::path& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 &&
           faccessat(AT_FDCWD, path.parent_path().c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

// Exclusive locking keeps the log's index in memory, so that reading needs no free space on the disk.
PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& path)
    : PreferenceDatabase(path, openOrCreate,
                         "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; "
                         "PRAGMA synchronous = NORMAL") {}

PreferenceDatabase::PreferenceDatabase(const std::string& name, int flags, const char* settings)
    : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // SQLite can hand out a connection even when opening fails, so it is stored for closing before
    // Check may throw.
    connection.reset(opened);
    Check(result);
    Execute(settings);
}

std::optional<PreferenceStore::Values> PreferenceDatabase::Read(const std::filesystem::path& path) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    if (missing || size == 0) return std::nullopt;
    // SQLite would take the missing end of a last page for zeros, unless its log holds that page.
    if (size % pageSize != 0 && !HasLog(path)) throw Error("the file is cut short", true);

    // SQLite reads a logged database only where it may write, so one on a read-only disk is read from a copy.
    if (!CanWriteBeside(path)) {
        // Outlives the temporary database in the return below, which closes before the folder is
        // removed.
        const TemporaryFolder scratch;
        const std::filesystem::path copy = scratch.Path() / path.filename();
        // The log goes along because it may hold commits that the main file lacks. If there is
        // none, only the error code is set.
        for (const char* suffix : {"", "-wal"}) {
            std::filesystem::copy_file(path.string() + suffix, copy.string() + suffix, missing);
            // The copy can take over read-only permissions, and SQLite has to write to it.
            std::filesystem::permissions(copy.string() + suffix, std::filesystem::perms::owner_all, missing);
        }
        return PreferenceDatabase(copy, SQLITE_OPEN_READWRITE, "PRAGMA locking_mode = EXCLUSIVE").ReadAll();
    }
    return PreferenceDatabase(path, SQLITE_OPEN_READWRITE, "PRAGMA locking_mode = EXCLUSIVE").ReadAll();
}

// Closing the last connection would normally move the log into the main file, so that is turned
// off before anything is read.
std::optional<PreferenceStore::Values> PreferenceDatabase::ReadAll() {
    // Reading must leave the file as it is: it may turn out to be damaged.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Statement check(connection.get(), "PRAGMA integrity_check");
    // A sound database gives one row that says "ok"; otherwise the first row names a problem.
    if (!check.NextRow() || check.Text(0) != "ok") throw Error("the file is inconsistent", true);
    // An empty schema means that no table was ever committed. If there are other tables but no
    // preferences, the query below fails with a plain error, which counts as damage.
    if (!Statement(connection.get(), "SELECT 1 FROM sqlite_schema").NextRow()) return std::nullopt;

    PreferenceStore::Values values;
    Statement rows(connection.get(), "SELECT key, value FROM preferences");
    while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

// With its journal in memory the copy has no second file beside it, so a rename moves it whole. A
// crash midway can ruin it, so the caller should write it under a provisional name.
void PreferenceDatabase::WriteCopy(const std::filesystem::path& path, const PreferenceStore::Values& values) {
    PreferenceDatabase(path, openOrCreate, "PRAGMA journal_mode = MEMORY").Replace(values);
}

// Making, emptying and filling the table share one transaction, so a crash in between leaves the
// former rows.
void PreferenceDatabase::Replace(const PreferenceStore::Values& values) {
    Execute(
        "BEGIN; CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID; "
        "DELETE FROM preferences");
    Statement put(connection.get(), putSql);
    for (const auto& [key, value] : values) put.Run(key, value);
    Execute("COMMIT");
}

// A changed key that is still in values is put, and one that is gone is deleted. Deleting a key
// that never reached the file does nothing.
void PreferenceDatabase::Update(const PreferenceStore::Values& values,
                                const PreferenceStore::Keys& changedKeys) {
    Execute("BEGIN");
    Statement put(connection.get(), putSql);
    Statement remove(connection.get(), "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : changedKeys) {
        if (const auto found = values.find(key); found != values.end()) {
            put.Run(key, found->second);
        } else {
            remove.Run(key);
        }
    }
    Execute("COMMIT");
}

// The commits before this only append to the log without waiting for the disk. The checkpoint
// syncs the log, copies it into the main file, syncs that and empties the log.
void PreferenceDatabase::Sync() {
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void PreferenceDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace platform
