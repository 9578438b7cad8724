#pragma once

#include <functional>
#include <map>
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

/// A service that learns where players came from and which milestones they reach.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Start(const std::string& developerKey) = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace platform
