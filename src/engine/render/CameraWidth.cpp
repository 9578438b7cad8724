#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Camera.h"

namespace engine {

/// Has the orthographic camera beside it show the same width on every screen; a taller one sees more.
class CameraWidth : public Component {
public:
    static void Describe(Schema<CameraWidth>& schema) { schema.Required("width", &CameraWidth::width); }

private:
    void OnEnable() override { Fit(); }
    void OnUpdate() override { Fit(); }

    void Fit() {
        Camera& camera = *Owner().Get<Camera>();
        camera.orthographicSize = width / camera.Aspect() / 2;
    }

    float width = 10;
};

namespace {

const ComponentRegistration<CameraWidth> registration;

}  // namespace
}  // namespace engine
