#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Marks the HUD's button of the room that the pet's speech bubble asks for. It is on the HUD's root.
class ButtonNotificationController : public Component {
public:
    struct ButtonNotifData {
        static void Describe(Schema<ButtonNotifData>& schema);

        ModelReferenceId forRoom{};
        Handle<Object> notifObj;
    };

    static void Describe(Schema<ButtonNotificationController>& schema);

    /// That of the HUD, shown or not; none before the HUD has first been shown in this scene.
    static Handle<ButtonNotificationController> Current() { return current; }

    void DisableAllButtonNotifications();
    /// Leaves the other markers as they are.
    void ActivateButtonNotification(ModelReferenceId room);

private:
    static inline Handle<ButtonNotificationController> current;

    void OnWake() override { current = this; }

    std::vector<ButtonNotifData> buttonNotifs;
};

}  // namespace framework
