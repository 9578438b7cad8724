/*
 * Turns the configured texts and schedule into local notifications when the game is paused. Each
 * schedule entry names a type; a random text of that type is picked, its id is looked up again,
 * the body is put together with its emojis, and the result goes to the NotificationManager on the
 * same object. Texts, schedule and title come from the described fields and are only read here.
 * The manager is fetched on waking, before any pause can lead to scheduling.
 */
#include "services/notifications/NotificationController.h"

#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Chance.h"
#include "framework/core/Constants.h"
#include "framework/core/MiscellaneousHelper.h"
#include "framework/localization/ScriptableTextContainer.h"
#include "services/ads/AdsManager.h"
#include "services/notifications/Emojis.h"
#include "services/notifications/NotificationManager.h"

namespace services {
namespace {

const ComponentRegistration<NotificationController> registration;

}  // namespace

void EmojisData::Describe(Schema<EmojisData>& schema) {
    schema.Required("emojiType", &EmojisData::emojiType);
    schema.Field("emojiPosition", &EmojisData::emojiPosition);
}

void NotificationData::Describe(Schema<NotificationData>& schema) {
    schema.Required("notif_id", &NotificationData::notif_id);
    schema.Required("notificationType", &NotificationData::notificationType);
    schema.Field("notification", &NotificationData::notification);
    schema.Field("textName", &NotificationData::textName);
    schema.Field("emojisData", &NotificationData::emojisData);
}

void NotificationTypeScheduleData::Describe(Schema<NotificationTypeScheduleData>& schema) {
    schema.Required("notificationType", &NotificationTypeScheduleData::notificationType);
    schema.Required("scheduleInSeconds", &NotificationTypeScheduleData::scheduleInSeconds);
}

void NotificationController::Describe(Schema<NotificationController>& schema) {
    schema.Required("emojis", &NotificationController::emojis);
    schema.Field("notificationTitle", &NotificationController::notificationTitle);
    schema.Field("notifications", &NotificationController::notifications);
    schema.Field("scheduleData", &NotificationController::scheduleData);
}

void NotificationController::ScheduleNotifications() {
    // Clearing first keeps repeated pauses from piling up reminders, as each pause schedules the
    // whole list again.
    if (Constants::notificationsEnabled) notificationManager->CancelAllNotifications();

    for (size_t index = 0; index < scheduleData.size(); ++index) {
        const NotificationTypeScheduleData& entry = scheduleData[index];
        // Each entry draws on its own, so two entries of the same type can end up with the same
        // text.
        const NotificationData* chosen = GetRandomNotificationByType(entry.notificationType);
        // The entry's position also picks its delay. The third entry, with delays of 3600, 7200
        // and 86400, fires after 86400 seconds; with only two delays it is logged and skipped, and
        // the loop goes on.
        if (chosen && index < entry.scheduleInSeconds.size())
            RegisterNotification(chosen->notif_id, entry.scheduleInSeconds[index]);
        else
            Log::Error("Entry {} of the notification schedule lacks a text or a delay", index);
    }
}

void NotificationController::OnWake() {
    notificationManager = Owner().Get<NotificationManager>();
}

void NotificationController::OnPause(bool paused) {
    // Only going into a pause schedules; coming back does nothing here. A pause while an ad is
    // open does not count, because the player has not left the game.
    if (paused && pause && !AdsManager::Instance()->adIsOpened) ScheduleNotifications();
}

// The result points into the notifications list, so it holds only as long as that list is not
// changed. The empty case is caught before the random pick, which needs something to choose from.
const NotificationData* NotificationController::GetRandomNotificationByType(NotificationType type) const {
    std::vector<const NotificationData*> candidates;
    for (const NotificationData& data : notifications) {
        if (data.notificationType == type) candidates.push_back(&data);
    }
    Log::Info("Notification temp data count - {}", candidates.size());
    return candidates.empty() ? nullptr : AnyOf(candidates);
}

// The first match wins. Ids must therefore be unique: if two texts shared one, picking the second
// would still send the first.
const NotificationData* NotificationController::GetNotificationDataByID(int id) const {
    for (const NotificationData& data : notifications) {
        if (data.notif_id == id) return &data;
    }
    return nullptr;
}

std::string NotificationController::GetNotificationText(const NotificationData& data) const {
    std::string front;
    std::string back;
    // Emojis on the same side keep their order in the list. With the first and third set to Front
    // and the second to Back, the body reads first, third, text, second.
    for (const EmojisData& emoji : data.emojisData) {
        std::string& side = emoji.emojiPosition == EmojiPosition::Front ? front : back;
        side += MiscellaneousHelper::EmojiDecoder(emojis->VratiEmoji(emoji.emojiType));
    }
    // The emojis sit right against the text, as they do in the untranslated texts.
    return front + (data.textName.empty() ? data.notification : Localized(data.textName)) + back;
}

void NotificationController::RegisterNotification(int notificationID, int inSeconds) {
    if (const NotificationData* data = GetNotificationDataByID(notificationID))
        notificationManager->ScheduleNotification(notificationTitle, GetNotificationText(*data), inSeconds);
}

}  // namespace services
