/*
 * Keeps two maps behind one mutex: published values wait for a fetch, and active ones are what
 * Value reads. SetDefaults and FetchAndActivate answer through the line, so a changed manner can
 * delay onDone or keep it from coming.
 */
#include "platform/services/LocalRemoteConfigService.h"

#include <utility>

namespace platform {

void LocalRemoteConfigService::SetDefaults(Values defaults, std::function<void()> onDone) {
    line.Record({"defaults", {{"keys", std::to_string(defaults.size())}}});
    {
        const std::lock_guard lock(mutex);
        // merge adds just the keys that active lacks, so defaults set after a fetch do not replace
        // fetched values.
        active.merge(defaults);
    }
    line.Answer([onDone = std::move(onDone)](bool) { onDone(); });
}

void LocalRemoteConfigService::FetchAndActivate(std::function<void()> onDone) {
    line.Record({"fetch", {}});
    line.Answer([this, onDone = std::move(onDone)](bool succeeded) {
        if (succeeded) {
            const std::lock_guard lock(mutex);
            for (const auto& [key, value] : published) active[key] = value;
        }
        // The lock is released by now, so onDone may call Value.
        onDone();
    });
}

std::string LocalRemoteConfigService::Value(const std::string& key) const {
    const std::lock_guard lock(mutex);
    const auto found = active.find(key);
    return found == active.end() ? std::string() : found->second;
}

void LocalRemoteConfigService::Publish(const std::string& key, const std::string& value) {
    const std::lock_guard lock(mutex);
    published[key] = value;
}

}  // namespace platform
