#pragma once

#include "platform/services/NotificationService.h"
#include "platform/services/ServiceLine.h"

#include <vector>

namespace platform {

/// Keeps the schedule for as long as the game runs. What falls due while the game is out of sight is shown by
/// the desktop, which asks for no permission and cannot open the game.
class LocalNotificationService : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(Notification notification) override;
    void CancelAll() override;
    void SetReceiveCallback(std::function<void(const Notification&)> callback) override;
    std::optional<Notification> OpeningNotification() const override { return std::nullopt; }
    void RequestPermission() override;

    const std::vector<Notification>& Pending() const { return pending; }
    void DeliverDue(bool gameIsOutOfSight);

    ServiceLine line;

private:
    std::vector<Notification> pending;
    std::function<void(const Notification&)> onReceived;
    int lastId = 0;
};

}  // namespace platform
