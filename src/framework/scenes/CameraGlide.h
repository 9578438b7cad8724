#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// A place for a camera or the pet: world position and rotation, and local scale.
struct Viewpoint {
    static Viewpoint Of(const Object& object);

    /// Puts the object there at once.
    void ApplyTo(Object& object) const;

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

/// One object's part in a glide.
struct GlideMove {
    Handle<Object> object;
    Viewpoint to;
};

/// Eases the objects from where they are to their goals, and hands `alongside` the eased share of the way in
/// each frame. `Constants::cameraIsMoving` is set until the glide ends or is stopped.
///
///     co_await CameraGlide({{camera, Viewpoint::Of(*wardrobeView)}, {pet, wardrobePose}}, 0.5f);
Sequence CameraGlide(std::vector<GlideMove> moves, float seconds,
                     std::function<void(float)> alongside = nullptr);

}  // namespace framework
