#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Letterboxes its camera on a screen that is narrower than 1:2, so that the sides of a room stay in view.
class CameraAspectRatioFixer : public Component {
private:
    static constexpr float targetAspectRatio = 0.5f;

    void OnFirstFrame() override {
        const Handle<Camera> camera = FindCamera();
        const float scale = Screen::Width() / Screen::Height() / targetAspectRatio;
        if (camera && scale < 1) camera->viewport = {{0, (1 - scale) / 2}, {1, (1 + scale) / 2}};
    }

    Handle<Camera> FindCamera() const {
        const Handle<Camera> camera = Owner().Get<Camera>();
        if (!camera) Log::Error("MainCam not found");
        return camera;
    }
};

namespace {

const ComponentRegistration<CameraAspectRatioFixer> registration;

}  // namespace
}  // namespace framework
