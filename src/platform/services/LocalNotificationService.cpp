#include "platform/services/LocalNotificationService.h"

#include "platform/Device.h"

#include <utility>

namespace platform {

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    line.Record({"channel", {{"id", channel.id}, {"name", channel.name}}});
}

void LocalNotificationService::Schedule(Notification notification) {
    const auto delay =
        std::chrono::round<std::chrono::seconds>(notification.fireTime - Device::Current().Now());
    line.Record({"schedule",
                 {{"title", notification.title},
                  {"body", notification.body},
                  {"channel", notification.channelId},
                  {"seconds", std::to_string(delay.count())}}});
    notification.id = ++lastId;
    pending.push_back(std::move(notification));
}

void LocalNotificationService::CancelAll() {
    line.Record({"cancel", {}});
    pending.clear();
}

void LocalNotificationService::SetReceiveCallback(std::function<void(const Notification&)> callback) {
    onReceived = std::move(callback);
}

void LocalNotificationService::RequestPermission() {
    line.Record({"permission", {}});
}

void LocalNotificationService::DeliverDue(bool gameIsOutOfSight) {
    Device& device = Device::Current();
    for (Notification& notification : std::exchange(pending, {})) {
        if (notification.fireTime > device.Now()) {
            pending.push_back(std::move(notification));
            continue;
        }
        if (gameIsOutOfSight) {
            line.Record({"shown", {{"title", notification.title}, {"body", notification.body}}});
            device.ShowNotification(notification.title, notification.body);
        }
        if (onReceived) onReceived(notification);
    }
}

}  // namespace platform
