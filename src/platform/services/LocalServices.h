#pragma once

#include "platform/services/LocalAdService.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/LocalAttributionService.h"
#include "platform/services/LocalConsentService.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/LocalPurchaseService.h"
#include "platform/services/LocalRemoteConfigService.h"
#include "platform/services/ServiceThread.h"

namespace platform {

/// The stand-ins for all outside services, and the thread they share. Game code goes through OutsideServices;
/// this is for the placards that draw them, and for play scripts.
class LocalServices {
    ServiceThread thread;

public:
    /// Those of the current device.
    static LocalServices& Current();

    LocalServices(const std::filesystem::path& dataFolder, bool startsInLockstep);
    ~LocalServices();

    /// Sends off the answers that are due. Call it before each frame.
    void Update(float seconds);

    /// Makes Update wait until the thread has done its work, so that a run can be repeated exactly.
    bool lockstep;

    LocalAdService ads{thread};
    LocalConsentService consent;
    LocalPurchaseService purchases;
    LocalAnalyticsService analytics;
    LocalAttributionService attribution;
    LocalRemoteConfigService remoteConfig{thread};
    LocalNotificationService notifications;
};

}  // namespace platform
