#pragma once

#include <map>
#include <string>

namespace platform {

/// A service that learns where players came from and which milestones they reach.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Start(const std::string& developerKey) = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace platform
