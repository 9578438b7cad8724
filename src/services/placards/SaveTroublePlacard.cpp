#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Namespaces.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"

namespace services {
namespace {

/// Tells the player that the save was damaged or cannot be written, on a card that leaves again by itself.
class SaveTroublePlacard : public Component {
public:
    static void Describe(Schema<SaveTroublePlacard>& schema) {
        schema.Required("damaged", &SaveTroublePlacard::damaged);
        schema.Required("cannotWrite", &SaveTroublePlacard::cannotWrite);
    }

private:
    static constexpr float shownSeconds = 10;

    void OnUpdate() override {
        if (showing.IsRunning()) return;
        if (const auto trouble = platform::Device::Current().Preferences().TakeTrouble()) {
            showing = Start(Show(trouble == platform::SaveTrouble::Damaged ? damaged : cannotWrite));
        }
    }

    static Sequence Show(Handle<Object> card) {
        card->SetActive(true);
        co_await Seconds(shownSeconds);
        card->SetActive(false);
    }

    Handle<Object> damaged;
    Handle<Object> cannotWrite;
    SequenceHandle showing;
};

const ComponentRegistration<SaveTroublePlacard> registration;

}  // namespace
}  // namespace services
