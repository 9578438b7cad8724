#include "platform/services/LocalAnalyticsService.h"

#include <utility>

namespace platform {

void LocalAnalyticsService::CheckDependencies(std::function<void(const std::string&)> onDone) {
    line.Record({"check", {}});
    line.Answer([onDone = std::move(onDone)](bool succeeded) { onDone(succeeded ? "" : "Unavailable"); });
}

void LocalAnalyticsService::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    ServiceLine::Request request{name, {}};
    for (const EventParameter& parameter : parameters)
        request.fields[parameter.key] = parameter.ValueAsText();
    line.Record(request);
    line.Tell([this, name, parameters] { file.Append(name, parameters); });
}

}  // namespace platform
