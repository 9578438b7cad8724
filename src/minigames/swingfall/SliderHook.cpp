#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/rope/PlanePoint.h"
#include "engine/rope/Rope.h"
#include "minigames/swingfall/SwingfallController.h"

namespace minigames {

/// A handle on the screen, with which a finger leads a hook about within a field. The hook's rope cannot be
/// cut while the handle is held.
class SliderHook : public Component {
public:
    static void Describe(Schema<SliderHook>& schema) {
        schema.Required("connectedRope", &SliderHook::connectedRope);
        schema.Required("connectedHook", &SliderHook::connectedHook);
        schema.Required("handle", &SliderHook::handle);
        schema.Required("fieldMin", &SliderHook::fieldMin);
        schema.Required("fieldMax", &SliderHook::fieldMax);
        schema.Operation("pointerEnter", &SliderHook::PointerEnter);
        schema.Operation("pointerDrag", &SliderHook::PointerDrag);
        schema.Operation("pointerExit", &SliderHook::PointerExit);
    }

private:
    void OnUpdate() override {
        if (setPos && SwingfallController::TakesPlayInput()) SetPositionOfTheHook();
        if (Camera::Main()) handle->SetPosition(Vec3(ScreenPoint(connectedHook->Position()), 0));
    }

    void PointerEnter() {
        grip = Vec2(connectedHook->Position()) - PlanePoint(Input::PointerPosition());
        Hold(true);
        Log::Info("Begin enter");
    }

    void PointerDrag() {
        Hold(true);
        Log::Info("Begin drag");
    }

    void PointerExit() {
        Hold(false);
        Log::Info("Begin exit");
    }

    void Hold(bool held) {
        setPos = held;
        if (connectedRope) connectedRope->cuttable = !held;
    }

    void SetPositionOfTheHook() {
        const Vec2 place = clamp(PlanePoint(Input::PointerPosition()) + grip, fieldMin, fieldMax);
        connectedHook->SetPosition(Vec3(place, connectedHook->Position().z));
    }

    Handle<Rope> connectedRope;
    Handle<Object> connectedHook;
    Handle<Object> handle;
    /// The corners of the field, in the world.
    Vec2 fieldMin{0};
    Vec2 fieldMax{0};

    bool setPos = false;
    /// From the finger to the hook.
    Vec2 grip{0};
};

namespace {

const ComponentRegistration<SliderHook> registration;

}  // namespace
}  // namespace minigames
