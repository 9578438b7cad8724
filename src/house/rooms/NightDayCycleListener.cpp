#include <vector>

#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Constants.h"
#include "house/rooms/NightDayCycleChannels.h"

namespace house {

/// Shows one set of objects by day and another while the lights are off.
class NightDayCycleListener : public Component, public NightDayCycleChannels {
public:
    static void Describe(Schema<NightDayCycleListener>& schema) {
        schema.Field("dayObjects", &NightDayCycleListener::dayObjects);
        schema.Field("nightObjects", &NightDayCycleListener::nightObjects);
    }

private:
    using Objects = std::vector<Handle<Object>>;

    void OnEnable() override {
        setNightStateEvent.Add(this, &NightDayCycleListener::SetNightState);
        SetNightState(Constants::isSleeping);
    }

    // Only its own handler: a room's walls listen too, and come and go with the theme.
    void OnDisable() override { setNightStateEvent.Remove(this); }

    void SetNightState(bool night) {
        Show(dayObjects, !night);
        Show(nightObjects, night);
    }

    static void Show(const Objects& objects, bool shown) {
        for (const Handle<Object>& object : objects) {
            if (object) object->SetActive(shown);
        }
    }

    Objects dayObjects;
    Objects nightObjects;
};

namespace {

const ComponentRegistration<NightDayCycleListener> registration;

}  // namespace
}  // namespace house
