#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace platform {

/// A kind of notification that the player can switch off in the system's settings.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool highImportance = false;
};

struct Notification {
    int id = 0;  // Given by the service.
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string channelId;
    std::chrono::system_clock::time_point fireTime;
};

/// The system's local notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(Notification notification) = 0;
    virtual void CancelAll() = 0;
    /// The callback hears each notification that falls due while the game runs.
    virtual void SetReceiveCallback(std::function<void(const Notification&)> callback) = 0;
    /// The notification that the player opened the game from.
    virtual std::optional<Notification> OpeningNotification() const = 0;
    /// The system asks the player by itself, in its own time.
    virtual void RequestPermission() = 0;
};

}  // namespace platform
