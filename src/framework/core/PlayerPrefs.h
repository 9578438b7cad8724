#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// The saved state. Every write reaches the device's preference store at once; bools and arrays are encoded
/// on top of its ints and strings, in a form that later versions must go on reading.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value);
    static void SetIntArray(std::string_view key, const std::vector<int>& values);
    static void SetBoolArray(std::string_view key, const std::vector<bool>& values);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// Any stored number but 1 is false.
    static bool GetBool(std::string_view key, bool fallback = false);

    /// `size` copies of `fallback` for a missing key; otherwise the stored array, whatever its length. A
    /// damaged one is logged and comes back empty, so use the padded forms for an array that you index.
    static std::vector<int> GetIntArray(std::string_view key, int fallback = 0, int size = 0);
    static std::vector<bool> GetBoolArray(std::string_view key, bool fallback = false, int size = 0);
    /// As above, but filled up with `fallback` to at least `size` elements.
    static std::vector<int> GetPaddedIntArray(std::string_view key, int fallback, int size);
    static std::vector<bool> GetPaddedBoolArray(std::string_view key, bool fallback, int size);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Has this frame's writes synced to the disk.
    static void Save();
};

}  // namespace framework
