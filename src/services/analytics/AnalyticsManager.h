#pragma once

#include "services/analytics/AnalyticsChannels.h"
#include "services/analytics/AppEventHelper.h"
#include "services/config/RemoteConfigController.h"

namespace services {

/// Holds remote configuration for the whole run, and starts the analytics, attribution and
/// remote-configuration services unless the player is a child. The start waits in the ad service's queue,
/// which is not served before the age gate has been passed.
class AnalyticsManager : public AppEventHelper, public AnalyticsChannels {
public:
    static void Describe(Schema<AnalyticsManager>& schema);

    static const RemoteConfigController& RemoteConfig() { return *Instance()->remoteConfigController; }

    /// Shared with the worker that starts the service.
    const std::shared_ptr<RemoteConfigController> remoteConfigController =
        std::make_shared<RemoteConfigController>();

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    void InitializeAnalytics();
    void InitializeAnalyticsService();
    void InitializeAttribution();

    bool useAnalyticsService = true;
    bool useAttributionService = true;
    std::string attributionDeveloperKey;
};

}  // namespace services
