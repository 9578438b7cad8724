#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class PreferenceFile;

enum class SaveTrouble { Damaged, CannotWrite };

/// The saved state: ints, floats and strings under text keys. It is a map in memory over one file. All the
/// writes between two commits reach the file together or not at all, and the game commits once a frame.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;
    /// Hears the details of any trouble, for the log.
    using TroubleHandler = std::function<void(const std::string& message)>;

    /// A store without a file, for tests and tools.
    PreferenceStore();
    /// Opens the save in a folder. Throws StartError when another copy of the game has it open.
    PreferenceStore(const std::filesystem::path& folder, TroubleHandler troubleHandler);
    ~PreferenceStore();

    /// A key that is missing, or that holds another type, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    const Values& All() const { return values; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Set(std::string_view key, Value value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Has the coming commit sync to the disk. It does not commit by itself, which would split the frame.
    void Save();
    /// Writes what has changed. After a failure the changes are kept, and tried again by a later commit.
    void Commit();

    /// The oldest trouble of which the player has not been told. Each kind comes once at most.
    std::optional<SaveTrouble> TakeTrouble();

private:
    template <class T>
    const T* Find(std::string_view key) const;

    Values values;
    Keys changedKeys;
    std::unique_ptr<PreferenceFile> file;
    TroubleHandler onTrouble;
    std::vector<SaveTrouble> untoldTroubles;
    int commitsUntilRetry = 0;
    bool syncWanted = false;
    bool hasFailed = false;
};

}  // namespace platform
