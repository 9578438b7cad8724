#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/core/PlayerPrefs.h"

namespace framework {

/// Saves one bool member of each entry, as one array. The entries may be records or pointers to them.
template <class Entries, class Flag>
void SaveFlags(std::string_view key, const Entries& entries, Flag flag) {
    std::vector<bool> flags;
    flags.reserve(entries.size());
    for (const auto& entry : entries) flags.push_back(std::invoke(flag, entry));
    PlayerPrefs::SetBoolArray(key, flags);
}

/// The way back. An entry that the saved array does not reach gets false.
template <class Entries, class Flag>
void LoadFlags(std::string_view key, Entries& entries, Flag flag) {
    const std::vector<bool> flags =
        PlayerPrefs::GetPaddedBoolArray(key, false, static_cast<int>(entries.size()));
    for (size_t index = 0; index < entries.size(); ++index) std::invoke(flag, entries[index]) = flags[index];
}

}  // namespace framework
