/*
 * Starts the services with notification settings written in the test, pauses the world and checks
 * what is then scheduled on the device. Pausing is the step that sends the requests, so texts and
 * settings have to be in place before it.
 */
#include "framework/localization/ScriptableTextContainer.h"
#include "services/ServicesTest.h"

namespace services {
namespace {

using testing::ElementsAre;
using NotificationsTest = ServicesTest;

TEST_F(NotificationsTest, EachEntryTakesItsOwnDelayAndABrokenOneIsSkipped) {
    const RequestLog requests(outside.notifications.line);
    Constants::notificationsEnabled = true;
    StartServices(R"(
children:
  Notifications:
    NotificationController:
      notifications:
        - {notif_id: 1, notificationType: Praise, notification: Come back,
           emojisData: [0, {emojiType: 830, emojiPosition: Back}, 824, 9999]}
      scheduleData:
        - {notificationType: Praise, scheduleInSeconds: [60, 300]}
        - {notificationType: Motivation, scheduleInSeconds: [60, 300]}
        - {notificationType: Praise, scheduleInSeconds: [60, 300]}
        - {notificationType: Praise, scheduleInSeconds: [1, 2, 3, 900]})");
    world.SetPaused(true);
    // An entry takes the delay at its own position in the schedule. The first takes 60 and the
    // fourth 900. The second has no text of its type, and the third has no third delay, so both
    // are left out.
    EXPECT_THAT(requests.Values("schedule", "seconds"), ElementsAre("60", "900"));

    device.now += std::chrono::seconds(61);
    Application::Idle(61);
    // After 61 seconds the notice for 60 is due and the one for 900 is not. Emoji 0 and 824 stand
    // in front in their given order, 830 goes to the back, and the unknown 9999 leaves no trace.
    EXPECT_THAT(device.shownNotifications, ElementsAre("Pibbohaven: 😁🕯Come back🎯"));
}

TEST_F(NotificationsTest, ANamedTextIsSentInThePlayersLanguage) {
    const RequestLog requests(outside.notifications.line);
    Constants::notificationsEnabled = true;
    StartServices(R"(
children:
  Notifications:
    NotificationController:
      notifications:
        - {notif_id: 1, notificationType: Praise, textName: ReminderPlay,
           emojisData: [0, {emojiType: 830, emojiPosition: Back}]}
      scheduleData: [{notificationType: Praise, scheduleInSeconds: [60]}])");
    // The text changes after the services have started, so it must be looked up when the notice is
    // scheduled and not when the settings are read.
    ScriptableTextContainer::Instance().Find("ReminderPlay")->LocalizeAsset("Spiel mit mir!");
    world.SetPaused(true);
    EXPECT_THAT(requests.Values("schedule", "body"), ElementsAre("😁Spiel mit mir!🎯"));
}

}  // namespace
}  // namespace services
