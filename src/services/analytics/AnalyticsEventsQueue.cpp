/*
 * Sends events on or stores them, depending on whether a service has been handed over.
 */
#include "services/analytics/AnalyticsEventsQueue.h"

#include <utility>

namespace services {

void AnalyticsEventsQueue::Log(const std::string& eventName,
                               const std::vector<platform::EventParameter>& parameters) {
    const std::lock_guard lock(mutex);
    if (analyticsApp)
        analyticsApp->LogEvent(eventName, parameters);
    else
        waiting.push_back({eventName, parameters});
}

void AnalyticsEventsQueue::LogEventsFromQue(platform::AnalyticsService& readyService) {
    // Held for the whole flush, so an event logged meanwhile waits and lands behind the stored
    // ones.
    const std::lock_guard lock(mutex);
    analyticsApp = &readyService;
    for (const EventData& event : std::exchange(waiting, {}))
        analyticsApp->LogEvent(event.eventName, event.parameterList);
}

}  // namespace services
