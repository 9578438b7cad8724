/*
 * Moves values between the game and the device's preference store, keeping no copy. Numbers and
 * texts pass straight through, a bool becomes 0 or 1, and an array becomes Base64 text that starts
 * with a type byte. Reading an array goes through a key check, decoding, a header check and
 * unpacking, and the padded forms then fill up the result. The header check must come before
 * unpacking, because the unpackers index the bytes without testing for a header themselves.
 */
#include "framework/core/PlayerPrefs.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "framework/core/Base64.h"
#include "framework/core/Namespaces.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"

namespace framework {

namespace {

using Bytes = std::vector<std::uint8_t>;

// An array is saved as the Base64 of a type byte and then either its ints, or its count and its bits.
constexpr std::uint8_t intArrayType = 1;
constexpr std::uint8_t boolArrayType = 2;
constexpr std::size_t typeSize = 1;
constexpr std::size_t intSize = 4;
// The type byte and the four bytes of the count come first, so the flags begin at byte 5.
constexpr std::size_t firstBitsByte = typeSize + intSize;
constexpr std::size_t bitsPerByte = 8;
/// Far more than any array has. A damaged count could ask for 256 MB.
constexpr int mostFlags = 1 << 16;

platform::PreferenceStore& Store() {
    return platform::Device::Current().Preferences();
}

// Writes the low byte first, whatever the byte order of the machine: 258 becomes 2, 1, 0, 0.
// ReadLittleEndian must mirror this.
void AppendLittleEndian(Bytes& bytes, int value) {
    for (std::size_t i = 0; i < intSize; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (i * bitsPerByte)));
    }
}

// The caller must know that four bytes exist from `offset` on. Each byte is widened to unsigned 32
// bits before the shift, so that the top byte does not run into the sign bit of an int.
int ReadLittleEndian(const Bytes& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < intSize; ++i) value |= std::uint32_t{bytes[offset + i]} << (i * bitsPerByte);
    return static_cast<int>(value);
}

/// A text that is not Base64 yields no bytes, which is too few for either kind of array.
Bytes StoredBytes(std::string_view key) {
    return DecodeBase64(Store().GetString(key)).value_or(Bytes{});
}

void LogCorrupt(std::string_view key) {
    Log::Error("Corrupt preference file for {}", key);
}

/// Logs what is wrong with bytes that are not a stored int array.
bool IsIntArray(std::string_view key, const Bytes& bytes) {
    // A valid length is the type byte plus whole ints: 1, 5, 9 and so on. This also turns away
    // empty input, which makes the front() below valid. A length of 1 is an array without
    // elements.
    if (bytes.size() % intSize != typeSize) {
        LogCorrupt(key);
        return false;
    }
    if (bytes.front() != intArrayType) {
        Log::Error("{} is not a Int32 array", key);
        return false;
    }
    return true;
}

std::vector<int> UnpackInts(const Bytes& bytes) {
    std::vector<int> values;
    // No count is stored for ints; the length gives it. Nine bytes hold two values, at offsets 1
    // and 5.
    for (std::size_t offset = typeSize; offset < bytes.size(); offset += intSize) {
        values.push_back(ReadLittleEndian(bytes, offset));
    }
    return values;
}

/// The count that a stored flag array begins with. For bytes that are not one, it logs what is wrong and
/// gives nothing.
std::optional<int> FlagCount(std::string_view key, const Bytes& bytes) {
    // The type and the count may be read only once these five bytes are known to exist. An array
    // without flags is exactly this long.
    if (bytes.size() < firstBitsByte) {
        LogCorrupt(key);
        return std::nullopt;
    }
    if (bytes.front() != boolArrayType) {
        Log::Error("{} is not a boolean array", key);
        return std::nullopt;
    }
    const int count = ReadLittleEndian(bytes, typeSize);
    // Must be tested before UnpackFlags turns the count into a size, where a negative number would
    // become an enormous one.
    if (count < 0 || count > mostFlags) {
        LogCorrupt(key);
        return std::nullopt;
    }
    return count;
}

/// The flags that the bytes end before are false.
std::vector<bool> UnpackFlags(const Bytes& bytes, int count) {
    std::vector<bool> values(static_cast<std::size_t>(count));
    // Reads no further than the bytes reach: a count of 12 with one byte of flags reads 8 and
    // leaves 4 false. The subtraction cannot wrap, since FlagCount has demanded at least the
    // header.
    const std::size_t storedBits = std::min(values.size(), (bytes.size() - firstBitsByte) * bitsPerByte);
    for (std::size_t i = 0; i < storedBits; ++i) {
        // Flag 10, for example, is bit 2 of the second byte of flags, which is byte 6 of the
        // whole.
        values[i] = (bytes[firstBitsByte + i / bitsPerByte] >> (i % bitsPerByte) & 1) != 0;
    }
    return values;
}

template <class T>
std::vector<T> Padded(std::vector<T> values, T fallback, int size) {
    // Only ever grows the array. A longer one keeps its extra elements, so callers may get more
    // than `size`.
    if (std::ssize(values) < size) values.resize(static_cast<std::size_t>(size), fallback);
    return values;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

void PlayerPrefs::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

// An empty array is still written, as the type byte alone. The key then exists, and GetIntArray
// returns an empty array instead of the fallback copies.
void PlayerPrefs::SetIntArray(std::string_view key, const std::vector<int>& values) {
    Bytes bytes{intArrayType};
    for (const int value : values) AppendLittleEndian(bytes, value);
    SetString(key, EncodeBase64(bytes));
}

void PlayerPrefs::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    Bytes bytes{boolArrayType};
    AppendLittleEndian(bytes, static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Starts a fresh zero byte for each group of eight, so back() is the byte that flag i
        // belongs to. Nine flags take two such bytes, or seven with the header.
        if (i % bitsPerByte == 0) bytes.push_back(0);
        if (values[i]) bytes.back() |= 1U << (i % bitsPerByte);
    }
    SetString(key, EncodeBase64(bytes));
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    return Store().GetInt(key, fallback);
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    return Store().GetFloat(key, fallback);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}

bool PlayerPrefs::GetBool(std::string_view key, bool fallback) {
    return GetInt(key, fallback ? 1 : 0) == 1;
}

// `fallback` and `size` matter only while the key is missing; a stored array that fails the check
// comes back empty without them.
std::vector<int> PlayerPrefs::GetIntArray(std::string_view key, int fallback, int size) {
    if (!HasKey(key)) return Padded<int>({}, fallback, size);
    const Bytes bytes = StoredBytes(key);
    return IsIntArray(key, bytes) ? UnpackInts(bytes) : std::vector<int>{};
}

std::vector<bool> PlayerPrefs::GetBoolArray(std::string_view key, bool fallback, int size) {
    if (!HasKey(key)) return Padded<bool>({}, fallback, size);
    const Bytes bytes = StoredBytes(key);
    const std::optional<int> count = FlagCount(key, bytes);
    return count ? UnpackFlags(bytes, *count) : std::vector<bool>{};
}

std::vector<int> PlayerPrefs::GetPaddedIntArray(std::string_view key, int fallback, int size) {
    // Reads with the default size of 0, so that a missing, damaged or short array all reach Padded
    // as something to fill up.
    return Padded(GetIntArray(key), fallback, size);
}

std::vector<bool> PlayerPrefs::GetPaddedBoolArray(std::string_view key, bool fallback, int size) {
    return Padded(GetBoolArray(key), fallback, size);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}

void PlayerPrefs::Save() {
    Store().Save();
}

}  // namespace framework
