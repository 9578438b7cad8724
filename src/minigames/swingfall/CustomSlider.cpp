/*
 * Touches over this object press the hook, and their later phases slide it along the one free
 * axis. A hook set to free itself on press never slides; each new press toggles its body between
 * dynamic and static. The pressed state also goes to the CutBlocker, where other input code reads
 * it, so a CutBlocker must exist before the first press.
 */
#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/PlanePoint.h"
#include "minigames/swingfall/CutBlocker.h"
#include "minigames/swingfall/SwingfallController.h"

namespace minigames {

/// A hook that a finger slides along a rail, or one that each press frees or fixes in turn.
class CustomSlider : public Component {
public:
    /// The coordinate that is held; with Z the hook cannot be slid at all.
    enum class LockPosition { X, Y, Z };

    static void Describe(Schema<CustomSlider>& schema) {
        schema.Field("freeHookOnPress", &CustomSlider::freeHookOnPress);
        schema.Field("lockPosition", &CustomSlider::lockPosition);
        schema.Field("minPosition", &CustomSlider::minPosition);
        schema.Field("maxPosition", &CustomSlider::maxPosition);
        schema.Field("sliderHookDefault", &CustomSlider::sliderHookDefault);
        schema.Field("sliderHookPress", &CustomSlider::sliderHookPress);
        schema.Field("freeHookDefault", &CustomSlider::freeHookDefault);
        schema.Field("freeHookPress", &CustomSlider::freeHookPress);
        schema.Field("slider", &CustomSlider::slider);
        schema.Field("fixedMarker", &CustomSlider::fixedMarker);
    }

private:
    static constexpr float looseDrag = 0.5f;
    static constexpr float looseRadius = 1;
    static constexpr float fixedRadius = 0.6f;

    void OnFirstFrame() override {
        // The Z lock makes SlideTo return at once, whatever lock the content gave this hook.
        if (freeHookOnPress) lockPosition = LockPosition::Z;
        if (slider) slider->SetActive(!freeHookOnPress);
        SetSpriteOnPress();
    }

    void OnUpdate() override {
        // Comes before the input check, so the hook is let go even while the game takes no play
        // input.
        if (hookPressed && !Input::PointerIsHeld()) SetPressed(false);
        if (!SwingfallController::TakesPlayInput()) return;
        for (const Touch& touch : Input::Touches()) {
            const Vec2 point = PlanePoint(touch.position);
            const Handle<Collider2D> hit = touch.IsOver() ? nullptr : Physics2D::OverlapPoint(point);
            // The finger has to be over this very object in each frame, so one that slips off the
            // hook no longer moves it.
            if (!hit || &hit->Owner() != &Owner()) continue;
            if (touch.phase != TouchPhase::Began) {
                SlideTo(point);
            } else if (!hookPressed) {
                SetPressed(true);
            }
        }
    }

    void SetPressed(bool pressed) {
        hookPressed = pressed;
        CutBlocker::instance->sliderHookIsPressed = pressed;
        // Toggles on the press alone; letting go changes just the flag and the picture.
        if (pressed && freeHookOnPress) FreeHook();
        SetSpriteOnPress();
    }

    void SlideTo(Vec2 point) {
        if (lockPosition == LockPosition::Z) return;
        // Holding Y leaves x, index 0, to move; holding X leaves y, index 1.
        const int axis = lockPosition == LockPosition::Y ? 0 : 1;
        const auto [low, high] = std::minmax(minPosition, maxPosition);
        // A point on or past an end is dropped, not clamped, so the hook stays where it last was.
        // With ends of 3 and -2, low is -2 and high is 3: 2.5 moves it, 3 does not.
        if (point[axis] <= low || point[axis] >= high) return;
        Vec3 position = Owner().Position();
        position[axis] = point[axis];
        Owner().SetPosition(position);
    }

    void FreeHook() {
        // The first press finds this false and so frees the hook; the second fixes it wherever it
        // is by then.
        freeHookActive = !freeHookActive;
        Log::Info("FreeHookActive {}", freeHookActive ? "True" : "False");
        Rigidbody2D& body = *Owner().Get<Rigidbody2D>();
        body.bodyType = freeHookActive ? BodyType2D::Dynamic : BodyType2D::Static;
        body.drag = looseDrag;
        Owner().Get<CircleCollider2D>()->radius = freeHookActive ? looseRadius : fixedRadius;
        if (fixedMarker) fixedMarker->SetActive(!freeHookActive);
    }

    void SetSpriteOnPress() {
        const Asset<Sprite>& held = freeHookOnPress ? freeHookPress : sliderHookPress;
        const Asset<Sprite>& atRest = freeHookOnPress ? freeHookDefault : sliderHookDefault;
        Owner().Get<SpriteRenderer>()->sprite = hookPressed ? held : atRest;
    }

    bool freeHookOnPress = false;
    LockPosition lockPosition = LockPosition::Y;
    /// The ends of the rail in the world, in either order.
    float minPosition = 0;
    float maxPosition = 0;
    Asset<Sprite> sliderHookDefault;
    Asset<Sprite> sliderHookPress;
    Asset<Sprite> freeHookDefault;
    Asset<Sprite> freeHookPress;
    /// The picture of the rail.
    Handle<Object> slider;
    /// Shown while a free hook is fixed.
    Handle<Object> fixedMarker;

    bool hookPressed = false;
    bool freeHookActive = false;
};

namespace {

const ComponentRegistration<CustomSlider> registration;

}  // namespace
}  // namespace minigames
