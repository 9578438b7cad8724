#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows the scene along its object's +z. Screen points are logical pixels from the bottom left,
/// viewport points run from 0 to 1 across the camera's own picture, and the z of both is the distance
/// along the view axis.
class Camera : public Component {
public:
    /// What is wiped before the camera draws: Depth keeps the picture of the cameras before it.
    enum class Clear { Background, Depth };

    static inline const Rect wholeScreen{{0, 0}, {1, 1}};

    static void Describe(Schema<Camera>& schema);

    /// The first enabled camera on an active object tagged "MainCamera", or else the first enabled one.
    static Handle<Camera> Main();

    float FocalLength() const;
    /// In millimetres, on a film 24 high.
    void SetFocalLength(float millimeters);

    /// The viewport in logical pixels.
    Rect PixelRect() const;
    float Aspect() const;

    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// From the camera's space to the world, without scale or noise.
    Mat4 Pose() const;
    /// The pose that the picture is taken from.
    Mat4 ShakenPose() const;
    Mat4 Projection() const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera shows.
    float orthographicSize = 5;
    /// Width over height. A narrower picture keeps the sides of one of this shape, and shows more above and
    /// below than `fieldOfView` or `orthographicSize` says.
    float narrowestAspect = 0;
    float nearPlane = 0.01f;
    float farPlane = 100;
    /// In fractions of the screen.
    Rect viewport = wholeScreen;
    /// Higher is drawn later.
    int order = 0;
    LayerMask layerMask;

    Clear clear = Clear::Background;
    Color background{0.38f, 0.74f, 0.98f, 1};
    /// Makes the background a gradient, from `background` at the top to this.
    std::optional<Color> backgroundBottom;

    /// Trembling of the picture, which leaves rays and the object's pose alone. 1 is about a degree.
    float noiseAmplitude = 0;
    float noiseFrequency = 1;

private:
    /// As content writes it: x, y, width and height.
    Vec4 ViewportNumbers() const { return {viewport.min, viewport.Size()}; }
    void SetViewportNumbers(Vec4 box) { viewport = Rect::FromSize({box.x, box.y}, {box.z, box.w}); }

    /// Half the width and height of what is seen at that distance.
    Vec2 HalfView(float depth) const;
};

}  // namespace engine
