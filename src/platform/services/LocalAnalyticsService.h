#pragma once

#include "platform/services/AnalyticsService.h"
#include "platform/services/EventFile.h"
#include "platform/services/ServiceLine.h"

namespace platform {

/// Stands in for an analytics service. Its events go to a file in the data folder and no further.
class LocalAnalyticsService : public AnalyticsService {
public:
    LocalAnalyticsService(ServiceThread& thread, const std::filesystem::path& dataFolder)
        : line(&thread), file(dataFolder / "analytics.jsonl") {}

    void CheckDependencies(std::function<void(const std::string&)> onDone) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

    ServiceLine line;

private:
    const EventFile file;
};

}  // namespace platform
