/*
 * Maps points between the world, the viewport and the screen, and builds the matrices for drawing.
 * HalfView is the common base: the projection and both viewport conversions take the visible size
 * from it, so they agree on the aspect rules. Points and rays use the steady Pose, while the noise
 * enters only through ShakenPose.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

const ComponentRegistration<Camera> registration;

constexpr float halfFilmHeight = 12;

// Two waves that never fall into step, so the wobble does not visibly repeat.
float Wobble(float time, float phase) {
    // The weights add up to 1, so the result stays between -1 and 1 and the amplitude bounds the
    // wobble.
    return 0.65f * std::sin(time * 31 + phase) + 0.35f * std::sin(time * 53.7f + 2.3f * phase);
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView);
    schema.Property("focalLength", &Camera::FocalLength, &Camera::SetFocalLength);
    schema.Field("orthographic", &Camera::orthographic);
    schema.Field("orthographicSize", &Camera::orthographicSize);
    schema.Field("narrowestAspect", &Camera::narrowestAspect);
    schema.Field("nearPlane", &Camera::nearPlane);
    schema.Field("farPlane", &Camera::farPlane);
    schema.Property("viewport", &Camera::ViewportNumbers, &Camera::SetViewportNumbers);
    schema.Field("order", &Camera::order);
    schema.Field("layerMask", &Camera::layerMask);
    schema.Field("clear", &Camera::clear);
    schema.Field("background", &Camera::background);
    schema.Field("backgroundBottom", &Camera::backgroundBottom);
    schema.Field("noiseAmplitude", &Camera::noiseAmplitude);
    schema.Field("noiseFrequency", &Camera::noiseFrequency);
}

Handle<Camera> Camera::Main() {
    // This is asked in every frame, and a tag is much quicker to test than the types of the components.
    constexpr std::string_view mainTag = "MainCamera";
    const std::vector<Object*> objects = World::Current().ActiveObjects();
    // The first round takes tagged objects only. The second takes any object, so a scene without a
    // usable tagged camera still finds one.
    for (const bool needsTag : {true, false}) {
        for (const Object* object : objects) {
            if (needsTag && object->tag != mainTag) continue;
            if (const Handle<Camera> camera = object->Get<Camera>(); camera && camera->IsEnabled())
                return camera;
        }
    }
    return nullptr;
}

float Camera::FocalLength() const {
    // Half the film over the tangent of half the angle, which SetFocalLength undoes. A focal
    // length of 12 gives 2 * atan(1), or 90 degrees.
    return halfFilmHeight / std::tan(Radians(fieldOfView) / 2);
}

void Camera::SetFocalLength(float millimeters) {
    fieldOfView = Degrees(2 * std::atan(halfFilmHeight / millimeters));
}

Rect Camera::PixelRect() const {
    return {viewport.min * Screen::Size(), viewport.max * Screen::Size()};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.Width() / pixels.Height();
}

Vec2 Camera::HalfView(float depth) const {
    const float halfHeight = orthographic ? orthographicSize : depth * std::tan(Radians(fieldOfView) / 2);
    // The width is settled first and the height follows from it. With an aspect of 0.5, a
    // `narrowestAspect` of 1 and an `orthographicSize` of 5, the half width is 5 and the half
    // height grows to 10.
    const float halfWidth = halfHeight * std::max(Aspect(), narrowestAspect);
    return {halfWidth, halfWidth / Aspect()};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    // Undoes position and rotation only, so the owner's scale has no effect and z is the distance
    // along the view axis.
    const Vec3 seen = Inverse(Owner().Rotation()) * (point - Owner().Position());
    const Vec2 half = HalfView(seen.z);
    // At depth 0 a perspective view has no size to divide by, so the point is put in the middle.
    if (half.y == 0) return {0.5f, 0.5f, seen.z};
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // Reverses WorldToViewportPoint: 0.75 becomes 0.5, which is half of the way from the middle to
    // the edge at that depth.
    return TransformPoint(Pose(), Vec3((Vec2(point) * 2.0f - 1.0f) * HalfView(point.z), point.z));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {(Vec2(point) - pixels.min) / pixels.Size(), point.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    return {PixelRect().At(Vec2(point)), point.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Two points under the same pixel, one unit of depth apart, give the direction. In an
    // orthographic view both depths show the same size, so all rays run parallel.
    const Vec3 origin = ScreenToWorldPoint({point, nearPlane});
    return {origin, Normalized(ScreenToWorldPoint({point, nearPlane + 1}) - origin)};
}

Mat4 Camera::Pose() const {
    // A fixed scale of 1 keeps a scaled owner from stretching the view.
    return PoseMatrix(Owner().Position(), Owner().Rotation(), Vec3(1));
}

Mat4 Camera::ShakenPose() const {
    const float time = Time::Now() * noiseFrequency;
    // Different speeds and phases keep the three axes from swinging together.
    const Vec3 wobble =
        noiseAmplitude * Vec3(Wobble(time, 0), Wobble(time * 0.83f, 2), Wobble(time * 0.61f, 4));
    // Turning an orthographic camera would hardly move its picture, so that one slides.
    constexpr float slidePerDegree = 0.03f;
    // The offset is multiplied on the right, so it acts along the camera's own axes. It grows with
    // the visible size to look alike at any zoom: a wobble of 1 at size 5 slides by 0.15.
    if (orthographic)
        return Pose() * PoseMatrix({Vec2(wobble) * orthographicSize * slidePerDegree, 0}, {}, Vec3(1));
    return Pose() * PoseMatrix({}, FromEuler(wobble), Vec3(1));
}

Mat4 Camera::Projection() const {
    // A frustum is given by its extent on the near plane, hence this depth. The orthographic size
    // ignores it.
    const Vec2 half = HalfView(nearPlane);
    if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

}  // namespace engine
