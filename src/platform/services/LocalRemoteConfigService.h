#pragma once

#include "platform/services/RemoteConfigService.h"
#include "platform/services/ServiceLine.h"

namespace platform {

/// Stands in for a remote-configuration service, and answers with the defaults it was given.
class LocalRemoteConfigService : public RemoteConfigService {
public:
    explicit LocalRemoteConfigService(ServiceThread& thread) : line(&thread) {}

    void SetDefaults(Values defaults, std::function<void()> onDone) override;
    void FetchAndActivate(std::function<void()> onDone) override;
    std::string Value(const std::string& key) const override;

    /// Puts a value where the next fetch will find it.
    void Publish(const std::string& key, const std::string& value);

    ServiceLine line;

private:
    mutable std::mutex mutex;
    Values published;
    Values active;
};

}  // namespace platform
