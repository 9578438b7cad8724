#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct EventParameter {
    std::string key;
    std::variant<int, double, std::string> value;

    std::string ValueAsText() const;
};

/// A service that collects events with typed parameters. Any thread may call it.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Answers on a worker thread, with an empty problem when the service can be used.
    virtual void CheckDependencies(std::function<void(const std::string& problem)> onDone) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

}  // namespace platform
