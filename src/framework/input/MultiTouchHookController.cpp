/*
 * Turns a touch on either of two 2D bodies into a hold: the body becomes dynamic when a finger
 * lands on it and static when that finger lifts. Each update offers every touch to both hooks, and
 * each hook has its own finger slot, so the two holds run independently.
 */
#include <optional>

#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Lets two fingers hold two 2D hooks at once. A hook swings freely for as long as it is held.
class MultiTouchHookController : public Component {
public:
    // Both hooks are declared as required because OnUpdate dereferences them without a test.
    static void Describe(Schema<MultiTouchHookController>& schema) {
        schema.Required("hook1", &MultiTouchHookController::hook1);
        schema.Required("hook2", &MultiTouchHookController::hook2);
        schema.Field("freeHookOnPress", &MultiTouchHookController::freeHookOnPress);
    }

private:
    void OnUpdate() override {
        for (const Touch& touch : Input::Touches()) {
            Follow(touch, *hook1, finger1);
            Follow(touch, *hook2, finger2);
        }
    }

    void Follow(const Touch& touch, Rigidbody2D& hook, std::optional<int>& finger) const {
        // The switch governs only the press. A hook that is already held is still fixed again on
        // release if the switch goes off meanwhile.
        if (touch.phase == TouchPhase::Began && freeHookOnPress && IsOn(touch, hook)) {
            finger = touch.fingerId;
            hook.bodyType = BodyType2D::Dynamic;
        } else if (touch.phase == TouchPhase::Ended && finger == touch.fingerId) {
            // Reached only by the finger that took this hook. An empty slot equals no id, so
            // lifting another finger changes nothing.
            finger.reset();
            hook.bodyType = BodyType2D::Static;
        }
    }

    static bool IsOn(const Touch& touch, const Rigidbody2D& hook) {
        const Handle<Camera> camera = Camera::Main();
        if (!camera) return false;
        const Handle<Collider2D> touched =
            Physics2D::OverlapPoint(camera->ScreenToWorldPoint({touch.position, 0}));
        // Compares the objects that own the two components, so the collider must sit on the same
        // object as the body, not on a child.
        return touched && &touched->Owner() == &hook.Owner();
    }

    Handle<Rigidbody2D> hook1;
    Handle<Rigidbody2D> hook2;
    bool freeHookOnPress = false;

    /// The fingers that hold them.
    std::optional<int> finger1;
    std::optional<int> finger2;
};

namespace {

const ComponentRegistration<MultiTouchHookController> registration;

}  // namespace
}  // namespace framework
