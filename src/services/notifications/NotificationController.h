#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

#include <string>
#include <vector>

namespace services {

class Emojis;
class NotificationManager;

enum class NotificationType { DailyReward, Engagement, Motivation, Praise, Conditional };
enum class EmojiPosition { Front, Back };

struct EmojisData {
    static void Describe(Schema<EmojisData>& schema);

    int emojiType = 0;
    EmojiPosition emojiPosition = EmojiPosition::Front;
};

struct NotificationData {
    static void Describe(Schema<NotificationData>& schema);

    int notif_id = 0;
    NotificationType notificationType = NotificationType::DailyReward;
    std::string notification;
    /// When set, the body is this text in the player's language, with a space on either side for the emojis.
    std::string textName;
    std::vector<EmojisData> emojisData;
};

struct NotificationTypeScheduleData {
    static void Describe(Schema<NotificationTypeScheduleData>& schema);

    NotificationType notificationType = NotificationType::DailyReward;
    /// The first entry of the schedule uses the first of these, the second its second, and so on.
    std::vector<int> scheduleInSeconds;
};

/// When the game is put aside, schedules the reminders that invite the player back: one text, picked at
/// random, for each entry of the schedule.
class NotificationController : public Component {
public:
    static void Describe(Schema<NotificationController>& schema);

    /// Replaces the reminders of the pause before.
    void ScheduleNotifications();

private:
    void OnWake() override;
    void OnFirstFrame() override { pause = true; }
    void OnPause(bool paused) override;

    /// Both give null when there is none.
    const NotificationData* GetRandomNotificationByType(NotificationType type) const;
    const NotificationData* GetNotificationDataByID(int id) const;
    std::string GetNotificationText(const NotificationData& data) const;
    void RegisterNotification(int notificationID, int inSeconds);

    Handle<NotificationManager> notificationManager;
    Handle<Emojis> emojis;
    std::string notificationTitle = "Pibbohaven";
    std::vector<NotificationData> notifications;
    std::vector<NotificationTypeScheduleData> scheduleData;
    /// A pause counts only from the first frame on.
    bool pause = false;
};

}  // namespace services
