#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Camera;
}

namespace framework {

/// A tapped object. Every press sends a record without one first.
struct RaycastData {
    Handle<Object> raycastHitName;
};

/// The tap picker. It casts a ray at each press and each release, tells the feature in use about both, and
/// calls a press and a release on objects of the same name a tap.
class RaycastFunctions : public Component {
public:
    static inline Channel<RaycastData> OnRaycastHit;
    /// That of the last registration. Without one nothing is picked.
    static inline Handle<Camera> raycastCamera;

    /// `action` is a member function or a lambda that takes a RaycastData. It replaces the owner's last one.
    template <class Owner, class Action>
    static void RegisterRaycasting(Owner* owner, Action action, Handle<Camera> camera) {
        raycastCamera = std::move(camera);
        OnRaycastHit.Remove(owner);
        OnRaycastHit.Add(owner, action);
    }
    /// The same for an owner that wants only the tapped object, and none that lies under a button.
    template <class Owner, class Method>
    static void RegisterUncoveredTaps(Owner* owner, Method onTap, Handle<Camera> camera) {
        const auto passOn = [owner, onTap](const RaycastData& tap) {
            if (tap.raycastHitName && !IsPointerOnUI()) (owner->*onTap)(*tap.raycastHitName);
        };
        RegisterRaycasting(owner, passOn, std::move(camera));
    }
    static void UnregisterRaycasting(const Tracked* owner) { OnRaycastHit.Remove(owner); }

    /// The object of the first collider under a screen point, or none.
    static Handle<Object> RaycastFunction3D(Vec2 touchPosition, const Camera& camera);
    /// Rays pass through screens, so a feature whose colliders reach under a button asks this.
    static bool IsPointerOnUI();

    static void SendRaycastHit(Handle<Object> hitTransform) { OnRaycastHit.Raise({std::move(hitTransform)}); }

private:
    void OnUpdate() override;

    void Press();
    void Release(Handle<Object> pressed);

    Handle<Object> clickedObject;
};

}  // namespace framework
