/*
 * Wraps the platform's notification service for the rest of the game. The first frame registers
 * the channel that later notifications name, hooks up logging, and clears what earlier runs left
 * pending. Scheduling then turns a delay into a point in time, and permission is requested at most
 * once, with a stored preference as the memory of it.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "platform/Device.h"
#include "platform/services/NotificationService.h"
#include "platform/services/OutsideServices.h"

namespace services {
namespace {

const ComponentRegistration<NotificationManager> registration;

constexpr const char* channelId = "channel_id";
constexpr std::string_view permissionAskedKey = "PermissionRequestCalled";

platform::NotificationService& Service() {
    return platform::OutsideServices::Notifications();
}

// Uses no state of the manager, so the service can keep it as a callback whatever happens to that
// object.
void LogReceived(const platform::Notification& notification) {
    Log::Info("Notification received: {}, {}, {}, {}", notification.id, notification.title, notification.body,
              notification.channelId);
}

}  // namespace

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& body,
                                               int inSeconds, const std::string& iconId) {
    if (!Constants::notificationsEnabled) return;
    // The service takes a moment and not a delay, so the delay is added to the device's clock at
    // the time of the call. The channel id must be the one registered in OnFirstFrame.
    Service().Schedule({.title = title,
                        .body = body,
                        .smallIcon = iconId,
                        .channelId = channelId,
                        .fireTime = platform::Device::Current().Now() + std::chrono::seconds(inSeconds)});
}

void NotificationManager::CancelAllNotifications() {
    Service().CancelAll();
}

void NotificationManager::RequestPermissionAndroid() {
    if (PlayerPrefs::HasKey(permissionAskedKey)) return;
    // Marked before the request and without regard to the answer, so a player who refuses is not
    // asked again.
    PlayerPrefs::SetString(permissionAskedKey, "set");
    Service().RequestPermission();
}

void NotificationManager::OnFirstFrame() {
    Service().RegisterChannel({.id = channelId,
                               .name = "Main Channel",
                               .description = "Simple Notifications",
                               .highImportance = true});
    Service().SetReceiveCallback(LogReceived);
    if (const auto opener = Service().OpeningNotification())
        Log::Info("Notification opened: {}", opener->title);
    CancelAllNotifications();
}

}  // namespace services
