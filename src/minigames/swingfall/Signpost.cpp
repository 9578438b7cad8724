#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Screen.h"
#include "engine/rope/PlanePoint.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// Stands at the side of the screen beyond which its target is, for as long as that is out of view.
class Signpost : public Component {
public:
    static void Describe(Schema<Signpost>& schema) {
        schema.Required("target", &Signpost::target);
        schema.Required("sign", &Signpost::sign);
    }

private:
    void OnLateUpdate() override {
        if (!Camera::Main()) return;
        const float screenX = ScreenPoint(target->Position()).x;
        const float edge = std::clamp(screenX, 0.0f, Screen::Width());
        sign->SetActive(screenX != edge);
        Owner().SetPosition({PlanePoint({edge, 0}).x, Owner().Position().y, 0});
        Owner().SetLocalScale({std::copysign(1.0f, screenX), 1, 1});
    }

    Handle<Object> target;
    /// Drawn for the right side, and mirrored for the left.
    Handle<Object> sign;
};

namespace {

const ComponentRegistration<Signpost> registration;

}  // namespace
}  // namespace minigames
