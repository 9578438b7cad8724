#pragma once

#include "framework/core/Singleton.h"

#include <string>

namespace services {

/// The game's one channel of local notifications. Starting the game cancels whatever is still pending.
class NotificationManager : public Singleton<NotificationManager> {
public:
    /// Does nothing while the player has notifications switched off.
    void ScheduleNotification(const std::string& title, const std::string& body, int inSeconds,
                              const std::string& iconId = {});
    void CancelAllNotifications();
    /// Asks once in an installation.
    void RequestPermissionAndroid();

private:
    void OnFirstFrame() override;
};

}  // namespace services
