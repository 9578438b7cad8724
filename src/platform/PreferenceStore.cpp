/*
 * Answers reads from a map in memory and notes the key of each change, so that Commit can hand
 * just those to the file. Setters do not touch the disk. A failed Commit keeps the noted keys and
 * sits out a number of calls before the next try. Troubles go to the handler at once and also
 * queue up for TakeTrouble.
 */
#include "platform/PreferenceStore.h"

#include <fmt/format.h>

#include "platform/PreferenceFile.h"

namespace platform {
namespace {

constexpr int commitsBetweenRetries = 120;  // Two seconds of frames.

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::filesystem::path& folder, TroubleHandler troubleHandler)
    : file(std::make_unique<PreferenceFile>(folder)), onTrouble(std::move(troubleHandler)) {
    // Loading may call back at once, so it waits for the body, when the handler and the list of
    // troubles exist.
    values = file->Load([this](const std::string& message) {
        untoldTroubles.push_back(SaveTrouble::Damaged);
        onTrouble(message);
    });
}

// Changes made since the last Commit are not written here.
PreferenceStore::~PreferenceStore() = default;

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    // A value of another type gives null as well, so the getters treat it like a missing key.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value != nullptr ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values.contains(key);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    // Setting an equal value again causes no write. The type counts too: an int 1 over a float 1
    // is a change.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    // Noted before the erase, since the view may point into the entry that goes away.
    changedKeys.emplace(key);
    values.erase(found);
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
}

void PreferenceStore::Save() {
    syncWanted = true;
    // Ends any wait after a failure, so the next Commit tries at once.
    commitsUntilRetry = 0;
}

void PreferenceStore::Commit() {
    if (changedKeys.empty() && !syncWanted) return;
    // After a failure 120 calls only count down, and the one after them tries again.
    if (commitsUntilRetry > 0) {
        --commitsUntilRetry;
        return;
    }
    // Without a file this counts as a success, and the notes are simply cleared.
    if (const auto failure = file ? file->Write(values, changedKeys, syncWanted) : std::nullopt) {
        commitsUntilRetry = commitsBetweenRetries;
        // Lets only the first failure through to the handler; later ones just start the wait
        // again.
        if (!std::exchange(hasFailed, true)) {
            untoldTroubles.push_back(SaveTrouble::CannotWrite);
            onTrouble(fmt::format("The game cannot be saved ({}). It plays on and keeps trying.", *failure));
        }
        return;
    }
    changedKeys.clear();
    syncWanted = false;
}

std::optional<SaveTrouble> PreferenceStore::TakeTrouble() {
    if (untoldTroubles.empty()) return std::nullopt;
    const SaveTrouble oldest = untoldTroubles.front();
    untoldTroubles.erase(untoldTroubles.begin());
    return oldest;
}

}  // namespace platform
