#include "engine/model/LightBaker.h"

namespace engine::modeling {
namespace {

constexpr int skyRayCount = 36;
constexpr int sunRayCount = 14;
/// The sine of half the angle that the key light fills, which decides how soft shadows are.
constexpr float sunRadius = 0.3f;
/// Shadows fade out over this many times the reach of occlusion.
constexpr float shadowReach = 3;

/// Directions round +z that cover a disc of the given radius evenly, as seen along z.
std::vector<Vec3> Sunflower(int count, float radius) {
    constexpr float goldenAngle = 2.39996323f;
    std::vector<Vec3> directions;
    for (int i = 0; i < count; ++i) {
        const float index = static_cast<float>(i);
        const float out = radius * std::sqrt((index + 0.5f) / static_cast<float>(count));
        directions.emplace_back(out * std::cos(index * goldenAngle), out * std::sin(index * goldenAngle),
                                std::sqrt(1 - out * out));
    }
    return directions;
}

glm::mat3 FrameAround(Vec3 axis) {
    const Vec3 side = DirectionOr(glm::cross(Vec3(0.31f, -0.57f, -0.76f), axis), {1, 0, 0});
    return {side, glm::cross(axis, side), axis};
}

/// For each point, the sum of its neighbours' values, weighted by the z of each.
std::vector<Vec3> NeighborSums(const Surface& surface, const std::vector<Vec3>& values) {
    std::vector<Vec3> sums(values.size(), Vec3(0));
    for (const Surface::Face& face : surface.faces) {
        for (int i = 0; i < 3; ++i) {
            const int a = face.points[i];
            const int b = face.points[(i + 1) % 3];
            const float nearness = 1 / (surface.EdgeLength(a, b) + 1e-9f);
            sums[a] += Vec3(Vec2(values[b]), 1) * (values[b].z * nearness);
            sums[b] += Vec3(Vec2(values[a]), 1) * (values[a].z * nearness);
        }
    }
    return sums;
}

}  // namespace

LightBaker::LightBaker(std::vector<TriangleTree::Triangle> casters, const LightSettings& wanted,
                       const Bounds& extent)
    : tree(std::move(casters)),
      settings(wanted),
      size(LongestSide(extent)),
      reach(wanted.reach.value_or(size * 0.2f)),
      skyRays(Sunflower(skyRayCount, 0.97f)),
      sunRays(Sunflower(sunRayCount, sunRadius)) {
    for (Vec3& ray : sunRays) ray = FrameAround(settings.direction) * ray;
}

std::vector<Vec2> LightBaker::Light(const Surface& surface) const {
    // A point that is buried in another shape has z = 0 and takes its light from its neighbours: were it
    // black, it would darken the visible parts of its faces too.
    std::vector<Vec3> values;
    for (const Surface::Point& point : surface.points) {
        const Vec3 origin = point.position + point.normal * (size * 0.0004f);
        if (tree.StartsInside({origin, glm::normalize(point.normal + Vec3(0.013f, 0.021f, 0.017f))}, size))
            values.emplace_back(0.6f, 0.6f, 0);
        else
            values.emplace_back(Openness(origin, point.normal), Sunlight(origin, point.normal), 1);
    }
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<Vec3> sums = NeighborSums(surface, values);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (sums[i].z == 0) continue;
            const Vec3 average = sums[i] / sums[i].z;
            values[i] =
                values[i].z > 0 ? glm::mix(values[i], average, 0.5f) : average * Vec3(0.85f, 0.85f, 1);
        }
    }
    std::vector<Vec2> light;
    light.reserve(values.size());
    for (const Vec3& value : values)
        light.push_back(1.0f - (1.0f - Vec2(value)) * Vec2(settings.occlusion, settings.shadows));
    return light;
}

float LightBaker::Openness(Vec3 origin, Vec3 normal) const {
    if (settings.occlusion == 0) return 1;
    const glm::mat3 frame = FrameAround(normal);
    float open = 0;
    for (const Vec3& ray : skyRays) open += FreeDistance({origin, frame * ray}, reach) / reach;
    return open / skyRayCount;
}

float LightBaker::Sunlight(Vec3 origin, Vec3 normal) const {
    // Shading already darkens what faces away from the light, and does it more gently than rays would.
    const float exposure = glm::smoothstep(-0.35f, 0.15f, glm::dot(normal, settings.direction));
    if (settings.shadows == 0 || exposure == 0) return 1;
    const float limit = reach * shadowReach;
    float lit = 0;
    for (const Vec3& ray : sunRays) {
        const float share = tree.DistanceToFront({origin, ray}, limit) / limit;
        lit += share * share;
    }
    return Lerp(1, lit / sunRayCount, exposure);
}

float LightBaker::FreeDistance(const Ray& ray, float limit) const {
    if (settings.ground && ray.direction.y < 0)
        limit = std::clamp((*settings.ground - ray.origin.y) / ray.direction.y, 0.0f, limit);
    if (settings.back && ray.direction.z < 0)
        limit = std::clamp((*settings.back - ray.origin.z) / ray.direction.z, 0.0f, limit);
    return tree.DistanceToFront(ray, limit);
}

}  // namespace engine::modeling
