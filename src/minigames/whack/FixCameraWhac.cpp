#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// Narrows the view on a wide screen, so that the holes still fill it. A tall one keeps the content's view.
class FixCameraWhac : public Component {
private:
    static constexpr float widestUnfittedAspect = 0.56f;
    // The line through 22.56 degrees at 9:16 and 18 at 3:4.
    static constexpr float degreesAtZero = 36.23613f;
    static constexpr float degreesPerAspect = -24.314842f;

    void OnFirstFrame() override {
        const float aspect = Screen::Width() / Screen::Height();
        if (aspect <= widestUnfittedAspect) return;
        Owner().Get<Camera>()->fieldOfView = aspect * degreesPerAspect + degreesAtZero;
    }
};

namespace {

const ComponentRegistration<FixCameraWhac> registration;

}  // namespace
}  // namespace minigames
