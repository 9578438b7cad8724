/*
 * Implements the rotation, stepping and matrix helpers so that degenerate input gives a defined
 * result instead of NaN. The vector helpers share one length threshold, and AngleAxis and
 * LookRotation test for the zero vector it yields and fall back to the identity. FromEuler and
 * ToEuler must keep the same axis order, since the second reads its angles out of the matrix that
 * the first one's product gives.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float shortestLength = 1e-12f;

float WrappedDegrees(float radians) {
    // Rounding must not turn an angle of 0 into 359.9999.
    constexpr float noise = 1e-4f;
    const float degrees = Degrees(radians);
    return degrees < -noise ? degrees + 360 : std::max(degrees, 0.0f);
}

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > shortestLength ? vector / length : Vector(0);
}

}  // namespace

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // The turned z axis has y = -sin(pitch), and `level` is the size of cos(pitch), so pitch comes
    // out within -90..90 before wrapping.
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll turn about the same axis.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {WrappedDegrees(pitch), WrappedDegrees(yaw), WrappedDegrees(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(Radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` the cross product vanishes, so a shuffled copy of z stands in:
    // forward (0, 1, 0) uses (0, 0, -1) and gets x = (1, 0, 0).
    if (x == Vec3(0)) x = Normalized(glm::cross(Vec3(z.z, z.x, -z.y), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

Mat4 InverseAffine(const Mat4& matrix) {
    constexpr float smallestVolume = 1e-30f;
    const glm::mat3 axes(matrix);
    const bool flat = std::abs(glm::determinant(axes)) < smallestVolume;
    // A flat matrix has no inverse; the zero one sends every point to the origin.
    const glm::mat3 inverse = flat ? glm::mat3(0) : glm::inverse(axes);
    Mat4 result(inverse);
    result[3] = Vec4(-(inverse * Vec3(matrix[3])), 1);
    return result;
}

}  // namespace engine
