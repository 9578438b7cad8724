#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

class Camera;
class Object;
struct RenderPass;

/// A direction to look at something from.
struct ViewAngle {
    /// front, quarter, side, back, top, below, flat (along +z, for sprites), or `YAW:PITCH`. Throws on
    /// others.
    static ViewAngle Parse(std::string_view text);

    Quat CameraRotation() const { return FromEuler({pitch, 180 + yaw, 0}); }

    std::string name;
    /// Degrees round from the front (+z) towards +x, and above the level.
    float yaw = 0;
    float pitch = 0;
};

/// The vertices of something as it is drawn now, in the world, for fitting a picture round it.
struct Silhouette {
    /// Adds all that is drawn on `root` and below it.
    void AddTree(const Object& root);
    void AddPass(const RenderPass& pass);

    Bounds Box() const;
    /// Places `camera` so that the points just fill its picture; a zoom of 2 shows the middle half.
    void Aim(Camera& camera, const ViewAngle& angle, float zoom) const;

    std::vector<Vec3> points;
    int triangles = 0;
};

}  // namespace engine
