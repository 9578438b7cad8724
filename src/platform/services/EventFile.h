#pragma once

#include "platform/services/AnalyticsService.h"

#include <cstdint>
#include <filesystem>

namespace platform {

/// A file of events, one JSON object a line. When it is full it replaces its ".old" sibling and starts again.
class EventFile {
public:
    static constexpr std::uintmax_t sizeLimit = 512 * 1024;

    explicit EventFile(std::filesystem::path file) : path(std::move(file)) {}

    /// An event that cannot be written is dropped: nothing in the game depends on it.
    void Append(const std::string& name, const std::vector<EventParameter>& parameters) const;

private:
    std::filesystem::path path;
};

}  // namespace platform
