/*
 * Hands out the current device's local services under their abstract types, so that callers need
 * not include the local classes. The device is looked up anew on every call, and the references
 * point into its LocalServices and last no longer than that.
 */
#include "platform/services/OutsideServices.h"

#include "platform/services/LocalServices.h"

namespace platform {

AdService& OutsideServices::Ads() {
    return LocalServices::Current().ads;
}

ConsentService& OutsideServices::Consent() {
    return LocalServices::Current().consent;
}

PurchaseService& OutsideServices::Purchases() {
    return LocalServices::Current().purchases;
}

AnalyticsService& OutsideServices::Analytics() {
    return LocalServices::Current().analytics;
}

AttributionService& OutsideServices::Attribution() {
    return LocalServices::Current().attribution;
}

RemoteConfigService& OutsideServices::RemoteConfig() {
    return LocalServices::Current().remoteConfig;
}

NotificationService& OutsideServices::Notifications() {
    return LocalServices::Current().notifications;
}

}  // namespace platform
