/*
 * Shows and hides the markers of room buttons; activating one does not hide the rest, so a caller
 * that wants a single marker has to disable them all first.
 */
#include "framework/ui/ButtonNotificationController.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"

namespace framework {
namespace {

const ComponentRegistration<ButtonNotificationController> registration;

}  // namespace

void ButtonNotificationController::ButtonNotifData::Describe(Schema<ButtonNotifData>& schema) {
    schema.Required("forRoom", &ButtonNotifData::forRoom);
    schema.Field("notifObj", &ButtonNotifData::notifObj);
}

void ButtonNotificationController::Describe(Schema<ButtonNotificationController>& schema) {
    schema.Field("buttonNotifs", &ButtonNotificationController::buttonNotifs);
}

void ButtonNotificationController::DisableAllButtonNotifications() {
    for (const ButtonNotifData& marker : buttonNotifs) {
        if (marker.notifObj) marker.notifObj->SetActive(false);
    }
}

void ButtonNotificationController::ActivateButtonNotification(ModelReferenceId room) {
    // The object is part of the test, so an entry left without one does not mask a later entry for
    // the same room. The first match wins, and a room without a match changes nothing.
    const auto marker = std::ranges::find_if(buttonNotifs, [room](const ButtonNotifData& candidate) {
        return candidate.forRoom == room && candidate.notifObj;
    });
    if (marker != buttonNotifs.end()) marker->notifObj->SetActive(true);
}

}  // namespace framework
