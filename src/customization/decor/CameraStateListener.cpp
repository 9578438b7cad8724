#include "customization/decor/DecorUIChannels.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Camera.h"

namespace customization {

/// Switches the camera beside it off while the decor screen is open.
class CameraStateListener : public Component {
private:
    using DecorUIChannels = customization::DecorUIChannels;

    void OnEnable() override {
        DecorUIChannels::setDecorCameraStateEvent.Add(this, &CameraStateListener::SetCameraState);
    }
    void OnDisable() override { DecorUIChannels::setDecorCameraStateEvent.Remove(this); }

    void SetCameraState(bool on) { Owner().Get<Camera>()->SetEnabled(on); }
};

namespace {

const ComponentRegistration<CameraStateListener> registration;

}  // namespace
}  // namespace customization
