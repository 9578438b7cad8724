#pragma once

#include "platform/services/AnalyticsService.h"

#include <mutex>

namespace services {

/// Holds events back until the analytics service is ready, and passes them straight on from then. The main
/// thread logs while a worker makes it ready; no event is lost, repeated or overtaken.
class AnalyticsEventsQueue {
public:
    void Log(const std::string& eventName, const std::vector<platform::EventParameter>& parameters);
    void LogEventsFromQue(platform::AnalyticsService& readyService);

private:
    struct EventData {
        std::string eventName;
        std::vector<platform::EventParameter> parameterList;
    };

    std::mutex mutex;
    std::vector<EventData> waiting;
    platform::AnalyticsService* analyticsApp = nullptr;
};

}  // namespace services
