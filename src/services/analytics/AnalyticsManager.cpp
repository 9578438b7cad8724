/*
 * Starts the outside services and keeps the manager alive across scenes. The first frame posts the
 * start to the main thread's queue; once it runs, the age check comes first, then analytics and
 * attribution, each behind its own switch. Remote configuration hangs on analytics: it is set up
 * in the callback that also releases the stored events.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/assets/ComponentRegistration.h"
#include "platform/services/AttributionService.h"
#include "platform/services/OutsideServices.h"
#include "platform/services/RemoteConfigService.h"
#include "services/MainThread.h"
#include "services/analytics/AnalyticsEventsQueue.h"
#include "services/consent/GDPRController.h"

namespace services {
namespace {

using platform::OutsideServices;

const ComponentRegistration<AnalyticsManager> registration;

/// Runs on a worker. No fetched value is pushed anywhere: readers ask when they need one.
void InitializeRemoteConfig(platform::RemoteConfigService& service,
                            const std::shared_ptr<RemoteConfigController>& controller) {
    // The flag turns true as soon as the defaults are in place and before the fetch begins, so it
    // does not mean that fetched values have arrived.
    service.SetDefaults(controller->InAppDefaults(), [&service, controller] {
        controller->remoteConfigInitialized = true;
        service.FetchAndActivate([] { Log::Info("Remote configuration: the fetch has ended"); });
    });
}

}  // namespace

void AnalyticsManager::Describe(Schema<AnalyticsManager>& schema) {
    schema.Field("inTestMode", &AnalyticsManager::inTestMode);
    schema.Field("useAnalyticsService", &AnalyticsManager::useAnalyticsService);
    schema.Field("useAttributionService", &AnalyticsManager::useAttributionService);
    schema.Field("attributionDeveloperKey", &AnalyticsManager::attributionDeveloperKey);
}

void AnalyticsManager::OnWake() {
    AppEventHelper::OnWake();
    Owner().KeepAcrossScenes();
    logFTUEEvent.Add(this, &AnalyticsManager::LogFTUEEvent);
}

void AnalyticsManager::OnFirstFrame() {
    // The post may run much later, so it holds a handle and does nothing if the manager is gone by
    // then.
    MainThread().Post([self = Handle(this)] {
        if (self) self->InitializeAnalytics();
    });
    // Counts seconds from the first frame, whether or not any service starts. First-time steps
    // report this count.
    CallRepeating(1, 1, [this] { ++analyticsTimer; });
}

void AnalyticsManager::OnDisable() {
    CancelAllCalls();
}

void AnalyticsManager::InitializeAnalytics() {
    // For a child neither service starts: analytics events stay in the queue, and attribution
    // events are dropped.
    if (GDPRController::IsUserUnderAge()) return;
    if (useAnalyticsService) InitializeAnalyticsService();
    if (useAttributionService) InitializeAttribution();
}

void AnalyticsManager::InitializeAnalyticsService() {
    platform::AnalyticsService& analytics = OutsideServices::Analytics();
    platform::RemoteConfigService& remoteConfig = OutsideServices::RemoteConfig();
    // The callback captures the shared queue and controller instead of this, so it does not depend
    // on the manager still existing. A problem ends it early, which leaves the queue closed and
    // the remote configuration without defaults.
    analytics.CheckDependencies([&analytics, &remoteConfig, queue = analyticsEventsQueue,
                                 controller = remoteConfigController](const std::string& problem) {
        if (!problem.empty()) {
            Log::Error("Could not resolve the analytics service's dependencies: {}", problem);
            return;
        }
        queue->LogEventsFromQue(analytics);
        InitializeRemoteConfig(remoteConfig, controller);
    });
}

void AnalyticsManager::InitializeAttribution() {
    OutsideServices::Attribution().Start(attributionDeveloperKey);
    // Opens the way for LogAttributionEvent, which discards what comes earlier.
    attributionStarted = true;
}

}  // namespace services
