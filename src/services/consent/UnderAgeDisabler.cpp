#include "engine/assets/ComponentRegistration.h"
#include "services/consent/GDPRController.h"

namespace services {
namespace {

/// Hides its object from a child.
class UnderAgeDisabler : public Component {
    void OnEnable() override {
        if (GDPRController::IsUserUnderAge()) Owner().SetActive(false);
    }
};

const ComponentRegistration<UnderAgeDisabler> registration;

}  // namespace
}  // namespace services
