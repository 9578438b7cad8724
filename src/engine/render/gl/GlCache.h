#pragma once

#include <unordered_map>

namespace engine {

/// The graphics card's copies of things in main memory: made on first use, and dropped when long unused.
template <class Key, class Copy>
class GlCache {
public:
    Copy& Get(Key key, const auto& source) {
        Entry& entry = entries.try_emplace(key, source).first->second;
        entry.idleFrames = 0;
        return entry.copy;
    }

    void EndFrame() {
        for (auto& [key, entry] : entries) ++entry.idleFrames;
        std::erase_if(entries, [](const auto& item) { return item.second.idleFrames > mostIdleFrames; });
    }

private:
    static constexpr int mostIdleFrames = 3600;

    struct Entry {
        explicit Entry(const auto& source) : copy(source) {}

        Copy copy;
        int idleFrames = 0;
    };

    std::unordered_map<Key, Entry> entries;
};

}  // namespace engine
