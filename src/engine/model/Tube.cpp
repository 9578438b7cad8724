/*
 * Turns a path of centers and radii into a distance field and a mesh. The constructor makes one
 * dense station per sample, each with a direction and a flat side carried on from the station
 * before. Stations thins these out: once coarsely for Distance, and again in each Mesh call to
 * suit the detail asked for. Mesh closes open ends with the rings from Cap and lays a grid over
 * all the stations.
 */
#include "engine/model/Tube.h"

#include <utility>

#include "engine/model/Curve.h"

namespace engine::modeling {
namespace {

// Takes from a candidate its part along forward, which must be a unit vector. A wanted side nearly
// parallel to forward leaves too little to normalize, so y and then x step in; forward cannot be
// parallel to both.
Vec3 Across(Vec3 wanted, Vec3 forward) {
    for (const Vec3& candidate : {wanted, Vec3(0, 1, 0), Vec3(1, 0, 0)}) {
        const Vec3 across = candidate - forward * glm::dot(candidate, forward);
        if (glm::length(across) > 0.01f) return glm::normalize(across);
    }
    return wanted;
}

}  // namespace

Tube::Tube(Definition wanted) : definition(std::move(wanted)), extent(NoBounds()) {
    std::vector<Vec4>& path = definition.path;
    // The path needs at least one sample. Repeating the first one makes the loop end where it
    // began, so the neighbours at either end skip the repeat: last - 1 comes before 0, and 1 comes
    // after last.
    if (definition.closed) path.push_back(path.front());
    const std::size_t last = path.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const std::size_t before = i > 0 ? i - 1 : (definition.closed ? last - 1 : 0);
        const std::size_t after = i < last ? i + 1 : (definition.closed ? 1 : last);
        Station station;
        station.center = path[i];
        station.radius = std::max(path[i].w, 0.0f);
        station.forward = DirectionOr(Vec3(path[after] - path[before]), {0, 1, 0});
        // Starting from the previous flat side, not the wanted one, lets the section follow bends
        // without sudden twists.
        station.flatSide = Across(i == 0 ? definition.flatSide : dense.back().flatSide, station.forward);
        if (i > 0) station.along = dense.back().along + glm::distance(dense.back().center, station.center);
        dense.push_back(station);
        widest = std::max(widest, station.radius);
        Grow(extent, station.center, station.radius * std::max(definition.flatten, 1.0f));
    }
    // The carried side can come back turned, and the first and last rows of a loop have to
    // coincide.
    if (definition.closed) dense.back().flatSide = dense.front().flatSide;
    // Needs dense, widest and extent to be complete.
    coarse = Stations(widest * 0.012f, LongestSide(extent));
}

std::vector<Tube::Station> Tube::Stations(float tolerance, float spacing) const {
    std::vector<float> distances;
    for (const Station& station : dense) distances.push_back(station.along);
    std::vector<Station> stations{dense.front()};
    std::size_t from = 0;
    for (const std::size_t to : SimplifyCurve(definition.path, distances, tolerance)) {
        const auto wanted =
            static_cast<std::size_t>(std::lround((distances[to] - distances[from]) / spacing));
        // Never more steps than samples, so no station repeats. From 10 to 20 in 4 steps gives 12,
        // 15, 17 and 20.
        const std::size_t steps = std::min(std::max<std::size_t>(wanted, 1), to - from);
        for (std::size_t step = 1; step <= steps; ++step)
            stations.push_back(dense[from + (to - from) * step / steps]);
        from = to;
    }
    return stations;
}

float Tube::Distance(Vec3 point) const {
    // Stretching space along the flat side by 1 / flatten makes the section round again: at 0.5
    // the widening is 1, which doubles that part of the offset.
    const float widening = 1 / definition.flatten - 1;
    float nearest = 1e30f;
    for (std::size_t i = 0; i + 1 < coarse.size(); ++i) {
        const Station& from = coarse[i];
        const Station& to = coarse[i + 1];
        const float length = glm::distance(from.center, to.center) + 1e-9f;
        const Vec3 axis = (to.center - from.center) / length;
        Vec3 offset = point - from.center;
        float ahead = glm::dot(offset, axis);
        if (widening != 0) {
            const Vec3 side = glm::mix(from.flatSide, to.flatSide, std::clamp(ahead / length, 0.0f, 1.0f));
            offset += side * (glm::dot(offset - axis * std::clamp(ahead, 0.0f, length), side) * widening);
            // The side need not be square to this stretch's axis, so the widening may have moved
            // the point along it.
            ahead = glm::dot(offset, axis);
        }
        // On a cone the nearest ball lies further towards the thick end than the nearest point of the axis.
        const float flare = std::clamp((to.radius - from.radius) / length, -0.95f, 0.95f);
        // If the radius grows by 0.6 per unit of length, the shift is 0.6 / 0.8 = 0.75 of the
        // distance from the axis. The clamp on flare keeps the root above 0.
        const float shift = glm::length(offset - axis * ahead) * flare / std::sqrt(1 - flare * flare);
        const float t = std::clamp((ahead + shift) / length, 0.0f, 1.0f);
        nearest = std::min(nearest,
                           glm::length(offset - axis * (t * length)) - glm::mix(from.radius, to.radius, t));
    }
    // A compromise, since stretched space overstates distances along the flat side only: at 0.25
    // they come out 4 times too long there, and the factor 0.5 makes that 2 times, and half the
    // true distance across the width.
    return nearest * std::sqrt(std::min(definition.flatten, 1.0f));
}

// Rings follow a quarter circle outward from the end, which itself is left out. A flat end only
// rounds its rim: with radius 1 the last ring has radius 0.8, and a copy shrunk to 0 closes the
// lid.
std::vector<Tube::Station> Tube::Cap(const Station& end, float direction, int rings) const {
    const float round = end.radius * (definition.roundEnds ? 1 : 0.2f);
    std::vector<Station> cap;
    for (int ring = 1; ring <= rings; ++ring) {
        const float angle = fullTurn / 4 * static_cast<float>(ring) / static_cast<float>(rings);
        Station station = end;
        station.lean = direction * std::sin(angle);
        station.center += end.forward * (round * station.lean);
        station.radius = end.radius - round * (1 - std::cos(angle));
        cap.push_back(station);
    }
    if (!definition.roundEnds) cap.push_back(cap.back());
    cap.back().radius = 0;
    return cap;
}

Surface Tube::Mesh(const Detail& detail, const Fill&) const {
    const float size = LongestSide(extent);
    // Always even: 24 sides times 0.42 rounds to 10, which gives 20.
    const int sides = 2 * static_cast<int>(std::lround(detail.Sides(widest * 2) * 0.42f));
    std::vector<Station> stations = Stations(detail.Tolerance(size) * 0.7f, detail.Spacing(size));
    if (!definition.closed) {
        const int rings = definition.roundEnds ? std::max(2, sides / 4) : 2;
        const std::vector<Station> start = Cap(stations.front(), -1, rings);
        const std::vector<Station> end = Cap(stations.back(), 1, rings);
        // Cap lists its rings from the tube outward, so the start cap goes in reversed.
        stations.insert(stations.begin(), start.rbegin(), start.rend());
        stations.insert(stations.end(), end.begin(), end.end());
    }
    Surface surface;
    surface.AddGrid(sides + 1, static_cast<int>(stations.size()), [&](int side, int row) {
        const Station& station = stations[row];
        // The extra column wraps to angle 0 and repeats the first exactly, which closes the seam.
        const float angle = fullTurn * static_cast<float>(side % sides) / static_cast<float>(sides);
        const Vec3 outward = glm::cross(station.flatSide, station.forward) * std::cos(angle) +
                             station.flatSide * (std::sin(angle) * definition.flatten);
        // Together with lean this makes a unit direction: straight out along the tube, straight
        // along it at the tips.
        const float upright = std::sqrt(std::max(1 - station.lean * station.lean, 0.0f));
        return Surface::Point{station.center + outward * station.radius,
                              glm::normalize(outward) * upright + station.forward * station.lean,
                              station.along};
    });
    surface.Weld();
    surface.ComputeNormals();
    return surface;
}

}  // namespace engine::modeling
