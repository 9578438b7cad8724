#pragma once

#include "platform/services/AttributionService.h"
#include "platform/services/EventFile.h"
#include "platform/services/ServiceLine.h"

namespace platform {

/// Stands in for an attribution service. Its events go to a file in the data folder and no further.
class LocalAttributionService : public AttributionService {
public:
    LocalAttributionService(ServiceThread& thread, const std::filesystem::path& dataFolder)
        : line(&thread), file(dataFolder / "attribution.jsonl") {}

    void Start(const std::string& developerKey) override;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

    ServiceLine line;

private:
    const EventFile file;
};

}  // namespace platform
