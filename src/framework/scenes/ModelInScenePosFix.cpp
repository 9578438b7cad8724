#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Screen.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Shifts its object sideways with the shape of the screen, so that it keeps to the picture's edge.
class ModelInScenePosFix : public Component {
private:
    static float GetPositionX(float ratio) { return ratio * -0.18286853f - 0.0017486056f; }

    void OnEnable() override {
        const float ratio = Screen::Width() / Screen::Height();
        Log::Info("RATIO - {}", ratio);
        const Vec3 position = Owner().Position();
        Owner().SetPosition({GetPositionX(ratio), position.y, position.z});
    }
};

namespace {

const ComponentRegistration<ModelInScenePosFix> registration;

}  // namespace
}  // namespace framework
