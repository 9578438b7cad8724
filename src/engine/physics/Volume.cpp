/*
 * Finds where rays and flying balls enter a solid, and whether two solids overlap. Enter turns the
 * ray into the volume's own axes, where a box stands upright and a capsule's core lies along y,
 * then turns the normal back to the world. Overlaps compares the upright bounds first, then looks
 * for a separating direction between two boxes, or for the least distance between the cores if
 * either solid is round.
 */
#include "engine/physics/Volume.h"

#include <glm/vector_relational.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

// The axes have length 1 and are square to each other, so three dot products undo FromAxes without
// a matrix inverse.
Vec3 AlongAxes(const Volume& volume, Vec3 vector) {
    return {dot(vector, volume.axes[0]), dot(vector, volume.axes[1]), dot(vector, volume.axes[2])};
}

Vec3 FromAxes(const Volume& volume, Vec3 local) {
    return volume.axes[0] * local.x + volume.axes[1] * local.y + volume.axes[2] * local.z;
}

// Cuts the ray with the three pairs of faces: it is inside from the latest near distance to the
// earliest far one. From x = -5 at speed 1 towards a half size of 1, it enters at 4 and leaves at
// 6.
std::optional<Volume::Entry> EnterBox(const Ray& ray, Vec3 half) {
    Volume::Entry entry{-infinity, Vec3(0)};
    float exit = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        if (speed == 0) {
            // A ray that runs along a pair of faces never crosses them, so it either misses
            // outright or leaves the decision to the other axes. This also avoids dividing by
            // zero.
            if (std::abs(ray.origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float nearSide = -std::copysign(half[axis], speed);
        const float nearDistance = (nearSide - ray.origin[axis]) / speed;
        exit = std::min(exit, (-nearSide - ray.origin[axis]) / speed);
        // On a tie, as when the ray meets an edge exactly, the earlier axis keeps the normal.
        if (nearDistance > entry.distance) {
            entry = {nearDistance, Vec3(0)};
            entry.normal[axis] = -std::copysign(1.0f, speed);
        }
    }
    // A negative distance means that the ray starts inside or that the box lies behind it. A ray
    // without direction ends here too, with its entry still at minus infinity.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

/// When `from + t * speed` first comes within `radius` of zero. Going by the closest approach stays exact
/// for a tiny ball far away.
float TimeToReach(Vec3 from, Vec3 speed, float radius) {
    const float speedSquared = dot(speed, speed);
    // This also occurs for a ray along a capsule's axis once its y is dropped. Infinity then
    // leaves the hit to the round ends.
    if (speedSquared == 0) return infinity;
    const float closestTime = -dot(from, speed) / speedSquared;
    const Vec3 closest = from + speed * closestTime;
    const float depthSquared = radius * radius - dot(closest, closest);
    if (depthSquared < 0) return infinity;
    // Steps back from the closest approach by half the time spent inside. From -5 at speed 2 with
    // radius 1, that is 2.5 - 0.5 = 2.
    const float time = closestTime - std::sqrt(depthSquared / speedSquared);
    return time < 0 ? infinity : time;
}

// A sphere comes here with a half length of 0, so both end balls coincide.
std::optional<Volume::Entry> EnterCapsule(const Ray& ray, float halfLength, float radius) {
    const Vec3 end(0, halfLength, 0);
    const auto awayFromCore = [&](Vec3 point) { return point - clamp(point, -end, end); };
    if (length(awayFromCore(ray.origin)) < radius) return std::nullopt;

    float distance = std::min(TimeToReach(ray.origin - end, ray.direction, radius),
                              TimeToReach(ray.origin + end, ray.direction, radius));
    const Vec3 across(1, 0, 1);
    // Without y the endless cylinder around the core becomes a circle. A hit on it counts only
    // between the two ends, since beyond them the end balls bound the solid.
    const float toSide = TimeToReach(ray.origin * across, ray.direction * across, radius);
    if (toSide < distance && std::abs(ray.At(toSide).y) <= halfLength) distance = toSide;

    if (distance == infinity) return std::nullopt;
    return Volume::Entry{distance, Normalized(awayFromCore(ray.At(distance)))};
}

// How far the core reaches from its center along the direction. The direction need not have length
// 1 in BoxesOverlap, because both sides of the comparison scale with it.
float HalfCoreAlong(const Volume& volume, Vec3 direction) {
    return dot(abs(AlongAxes(volume, direction)), volume.halfCore);
}

// Two boxes are apart only if one of 15 directions separates them: three axes of each and the nine
// cross products of their edges.
bool BoxesOverlap(const Volume& a, const Volume& b) {
    const auto separates = [&](Vec3 direction) {
        return std::abs(dot(b.center - a.center, direction)) >
               HalfCoreAlong(a, direction) + HalfCoreAlong(b, direction);
    };
    if (std::any_of(a.axes.begin(), a.axes.end(), separates)) return false;
    if (std::any_of(b.axes.begin(), b.axes.end(), separates)) return false;
    for (const Vec3& edgeOfA : a.axes) {
        // Parallel edges give a zero vector, for which 0 > 0 is false, so they never count as
        // separating.
        for (const Vec3& edgeOfB : b.axes)
            if (separates(cross(edgeOfA, edgeOfB))) return false;
    }
    return true;
}

/// The distance to a convex core has a single dip along a line, so narrowing in on it finds the least.
float DistanceBetweenCores(const Volume& round, const Volume& other) {
    // Each narrowing keeps two thirds of the range, so 24 of them leave about 0.00006 of its
    // length.
    constexpr int narrowings = 24;
    const auto distanceAt = [&](float along) {
        return other.DistanceToCore(round.center + round.axes[1] * along);
    };
    float low = -round.halfCore.y;
    float high = round.halfCore.y;
    // The core of a sphere has no length, so the loop is skipped and its center is measured.
    for (int count = 0; count < narrowings && low < high; ++count) {
        const float third = (high - low) / 3;
        if (distanceAt(low + third) < distanceAt(high - third))
            high -= third;
        else
            low += third;
    }
    return distanceAt((low + high) / 2);
}

}  // namespace

Vec3 Volume::HalfBounds() const {
    return abs(axes[0]) * halfCore.x + abs(axes[1]) * halfCore.y + abs(axes[2]) * halfCore.z + radius;
}

float Volume::DistanceToCore(Vec3 point) const {
    // Inside the core's extent an axis adds nothing. With a half core of (1, 2, 3), the local
    // point (4, 0, 7) leaves (3, 0, 4), a distance of 5.
    return length(max(abs(AlongAxes(*this, point - center)) - halfCore, Vec3(0)));
}

std::optional<Volume::Entry> Volume::Enter(const Ray& ray, float thickness) const {
    // Must come first, as the thickness would otherwise give an empty volume a size.
    if (IsEmpty()) return std::nullopt;
    // Turning keeps the direction's length, so the distance found here holds for the world ray as
    // well.
    const Ray local{AlongAxes(*this, ray.origin - center), AlongAxes(*this, ray.direction)};
    std::optional<Entry> entry = kind == Kind::Box ? EnterBox(local, halfCore + thickness)
                                                   : EnterCapsule(local, halfCore.y, radius + thickness);
    if (entry) entry->normal = FromAxes(*this, entry->normal);
    return entry;
}

bool Volume::Overlaps(const Volume& other) const {
    if (IsEmpty() || other.IsEmpty()) return false;
    if (any(greaterThan(abs(other.center - center), HalfBounds() + other.HalfBounds()))) return false;
    // This volume is round here, so its core is a point or a line along axes[1], which is what
    // DistanceBetweenCores walks. Touching counts as overlap.
    if (kind != Kind::Box) return DistanceBetweenCores(*this, other) <= radius + other.radius;
    // Swapping the two puts the round one first, so the call ends in the branch above.
    return other.kind == Kind::Box ? BoxesOverlap(*this, other) : other.Overlaps(*this);
}

}  // namespace engine
