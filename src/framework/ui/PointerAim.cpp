#include <optional>
#include <string>

#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/scene/World.h"
#include "framework/input/RaycastFunctions.h"

namespace framework {
namespace {

/// A spot on a button or a thing in the room. It goes by name, as rooms and their decor are loaded apart from
/// screens.
class Landmark {
public:
    static void Describe(Schema<Landmark>& schema) {
        schema.Required("name", &Landmark::name);
        schema.Field("offset", &Landmark::offset);
    }

    /// None while the thing is not there.
    std::optional<Vec2> OnScreen() {
        if (!object || !object->IsActive()) object = Find(name);
        if (!object) return std::nullopt;
        if (object->GetInParents<Overlay>()) return Vec2(object->Position() + offset);

        const Handle<Camera>& camera = RaycastFunctions::raycastCamera;
        if (!camera) return std::nullopt;
        const Handle<Collider> collider = object->Get<Collider>();
        return Vec2(
            camera->WorldToScreenPoint((collider ? collider->WorldCenter() : object->Position()) + offset));
    }

private:
    std::string name;
    /// From the middle of its collider: in the world's units, or on a screen in pixels.
    Vec3 offset{0};
    Handle<Object> object;
};

/// Keeps a hand pointer on a thing, or on the way from it to another, whatever the screen's shape
/// and the room's decor.
class PointerAim : public Component {
public:
    static void Describe(Schema<PointerAim>& schema) {
        schema.Field("at", &PointerAim::at);
        schema.Field("goal", &PointerAim::goal);
        schema.Field("progress", &PointerAim::progress);
        schema.Field("dots", &PointerAim::dots);
    }

private:
    void OnEnable() override {
        if (at) Start(Follow());
    }

    // Unlike an update, this also runs in the frame in which the hand appears.
    Sequence Follow() {
        while (true) {
            co_await EndOfFrame();
            Aim();
        }
    }

    void Aim() {
        const std::optional<Vec2> start = at ? at->OnScreen() : std::nullopt;
        if (!start) return;
        const Vec2 end = goal ? goal->OnScreen().value_or(*start) : *start;

        Owner().SetPosition({Lerp(*start, end, progress), 0});
        if (dots) LayDots(*start, end);
    }

    void LayDots(Vec2 start, Vec2 end) const {
        const int count = dots->ChildCount();
        for (int index = 0; index < count; ++index) {
            const float share = static_cast<float>(index + 1) / static_cast<float>(count + 1);
            dots->Child(index).SetPosition({Lerp(start, end, share), 0});
        }
    }

    /// Without it the hand stays where it is put.
    std::optional<Landmark> at;
    std::optional<Landmark> goal;
    /// How far the hand has come towards the goal, from 0 to 1. Its clip moves this.
    float progress = 0;
    /// Its children mark the way to the goal.
    Handle<Object> dots;
};

const ComponentRegistration<PointerAim> registration;

}  // namespace
}  // namespace framework
