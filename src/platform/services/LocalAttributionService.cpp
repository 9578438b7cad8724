#include "platform/services/LocalAttributionService.h"

namespace platform {

void LocalAttributionService::Start(const std::string& /*developerKey*/) {
    line.Record({"start", {}});
}

void LocalAttributionService::SendEvent(const std::string& name,
                                        const std::map<std::string, std::string>& values) {
    line.Record({name, values});
    std::vector<EventParameter> parameters;
    parameters.reserve(values.size());
    for (const auto& [key, value] : values) parameters.push_back({key, value});
    line.Tell([this, name, parameters] { file.Append(name, parameters); });
}

}  // namespace platform
