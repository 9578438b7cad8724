#pragma once

namespace platform {

class AdService;
class AnalyticsService;
class AttributionService;
class ConsentService;
class NotificationService;
class PurchaseService;
class RemoteConfigService;

/// The outside services as the game sees them. A port to a phone puts real ones behind these.
class OutsideServices {
public:
    static AdService& Ads();
    static ConsentService& Consent();
    static PurchaseService& Purchases();
    static AnalyticsService& Analytics();
    static AttributionService& Attribution();
    static RemoteConfigService& RemoteConfig();
    static NotificationService& Notifications();
};

}  // namespace platform
