/*
 * Builds round shapes by setting a profile up on spokes around the y axis, and measures distances
 * to them. Spokes lays out the places, Revolve makes a grid with a column for each spoke and a row
 * for each profile point, and Weld then joins the points that coincide. Stretching moves the
 * spokes' origins out to the edge of a rectangle in x and z. Ball takes the same path with no
 * stretch and is scaled at the end.
 */
#include "engine/model/Lathe.h"

#include <utility>

namespace engine::modeling {
namespace {

/// One of the places at which the section is set up on its way round.
struct Spoke {
    // Both are in x and z; the origin lies on the edge of the stretched rectangle, and the
    // direction has length 1.
    Vec2 origin;
    Vec2 direction;
};

// Maps indices 0 to `steps` onto -halfSize to halfSize: with 4 steps, index 1 gives (2 - 4) / 4,
// half way to the negative side. Both steps must be above zero.
Vec2 LatticePoint(Vec2 halfSize, glm::ivec2 steps, glm::ivec2 index) {
    return halfSize * (Vec2(index * 2 - steps) / Vec2(steps));
}

// Walks once round the rectangle from its corner at positive x and z. Each quarter fans out at a
// corner, then follows the straight side to the next one. The fan leaves out its final direction,
// because the next spoke, on the side or in the next fan, has it.
std::vector<Spoke> Spokes(Vec2 halfStretch, glm::ivec2 steps, int sidesPerQuarter) {
    std::vector<Spoke> spokes;
    glm::ivec2 index = steps;
    glm::ivec2 outward(1, 0);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const glm::ivec2 onward(-outward.y, outward.x);
        for (int side = 0; side < sidesPerQuarter; ++side) {
            const float angle = fullTurn / 4 * static_cast<float>(side) / static_cast<float>(sidesPerQuarter);
            spokes.push_back({LatticePoint(halfStretch, steps, index),
                              Vec2(outward) * std::cos(angle) + Vec2(onward) * std::sin(angle)});
        }
        const int axis = quarter % 2;
        // The index moves on even where there is no stretch, but spokes are left out, as they
        // would all coincide.
        for (int step = 0; step < steps[axis]; ++step, index -= outward)
            if (halfStretch[axis] > 0) spokes.push_back({LatticePoint(halfStretch, steps, index), onward});
        outward = onward;
    }
    // Repeats the first spoke so that the grid closes; welding joins the two columns.
    spokes.push_back(spokes.front());
    return spokes;
}

Surface Revolve(const std::vector<Outline::Point>& profile, const std::vector<Spoke>& spokes) {
    Surface surface;
    surface.AddGrid(static_cast<int>(spokes.size()), static_cast<int>(profile.size()),
                    [&](int column, int row) {
                        const auto& [position, normal] = profile[row];
                        const Vec2 place = spokes[column].origin + spokes[column].direction * position.x;
                        const Vec2 facing = spokes[column].direction * normal.x;
                        return Surface::Point{{place.x, position.y, place.y}, {facing.x, normal.y, facing.y}};
                    });
    return surface;
}

}  // namespace

Lathe::Lathe(Outline crossSection, Vec2 stretch)
    : section(std::move(crossSection)), halfStretch(glm::max(stretch, 0.0f) / 2.0f) {}

Bounds Lathe::Extent() const {
    const Bounds& flat = section.Extent();
    const Vec2 reach = halfStretch + flat.max.x;
    return {{-reach.x, flat.min.y, -reach.y}, {reach.x, flat.max.y, reach.y}};
}

// For a rectangle reaching 2 in x and 1 in z, the point (5, 5) is 3 and 4 outside and gives 5,
// while (1, 0) gives -1.
float Lathe::Radius(Vec3 point) const {
    const Vec2 outside = glm::abs(Vec2(point.x, point.z)) - halfStretch;
    return glm::length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, outside.y), 0.0f);
}

// A solid section is symmetric, so everything within the rectangle counts as lying on its axis. A
// ring keeps the negative radius, which tells how far its hole goes on.
float Lathe::Distance(Vec3 point) const {
    return section.Distance({IsRing() ? Radius(point) : std::max(Radius(point), 0.0f), point.y});
}

// A ring is only as slim as its section, however wide its hole.
float Lathe::Slimness() const {
    const Vec3 size = section.Extent().Size();
    return IsRing() ? std::min(size.x, size.y) / 2 : Shape::Slimness();
}

Surface Lathe::Mesh(const Detail& detail, const Fill&) const {
    const float size = LongestSide(Extent());
    const float diameter = section.Extent().max.x * 2;
    const float tolerance = detail.Tolerance(size);
    const float spacing = detail.Spacing(size);
    // Half of a symmetric section is enough, since the full turn sweeps the other half.
    const auto profile = IsRing() ? section.Trace(tolerance, spacing) : section.TraceHalf(tolerance, spacing);
    const glm::ivec2 steps(detail.Steps(halfStretch.x * 2, size), detail.Steps(halfStretch.y * 2, size));
    const int sidesPerQuarter = std::max(2, static_cast<int>(std::lround(detail.Sides(diameter) / 4)));

    Surface surface = Revolve(profile, Spokes(halfStretch, steps, sidesPerQuarter));
    // Pulled apart both ways, the profile's two ends leave a rectangle open at the top and bottom.
    // These grids fill it on the same lattice as the spokes, so that their rims meet point for
    // point and can be welded.
    if (!IsRing() && halfStretch.x > 0 && halfStretch.y > 0) {
        for (const Outline::Point& end : {profile.front(), profile.back()}) {
            surface.AddGrid(steps.x + 1, steps.y + 1, [&](int column, int row) {
                const Vec2 place = LatticePoint(halfStretch, steps, {column, row});
                return Surface::Point{{place.x, end.position.y, place.y}, {0, end.normal.y, 0}};
            });
        }
    }
    surface.Weld();
    return surface;
}

// The section is as wide as the rounded corners, and the stretch supplies the rest: size 4 by 1 by
// 2 with corner radius 0.5 gives a section 1 wide, stretched by 3 and 1. `edge` reads
// `halfHeight`, which must stay declared before it.
Block::Block(Vec3 size, float cornerRadius, float edgeRadius)
    : Lathe(Outline::Rectangle({cornerRadius * 2, size.y}, edgeRadius),
            Vec2(size.x, size.z) - cornerRadius * 2),
      halfHeight(size.y / 2),
      corner(cornerRadius),
      edge(std::min({edgeRadius, cornerRadius, halfHeight})) {}

float Block::Distance(Vec3 point) const {
    return Extrude(Radius(point) - corner, point.y, halfHeight, edge);
}

// Divides the scaled distance by its own gradient, `slope / scaled`. That is exact for a sphere:
// with radius 2 and a point 3 away, 1.5 * 0.5 / 0.75 = 1. At the centre the slope vanishes, so a
// fixed depth stands in.
float Ball::Distance(Vec3 point) const {
    const float scaled = glm::length(point / radii);
    const float slope = glm::length(point / (radii * radii));
    return slope > 1e-9f ? scaled * (scaled - 1) / slope : -Slimness();
}

Surface Ball::Mesh(const Detail& detail, const Fill&) const {
    const int quarter = std::max(2, static_cast<int>(std::lround(detail.Sides(LongestSide(Extent())) / 4)));
    // The poles are written out rather than computed, so that their x is exactly 0 and each one's
    // copies coincide.
    std::vector<Outline::Point> profile{{{0, -1}, {0, -1}}};
    for (int row = 1; row < quarter * 2; ++row) {
        const float angle = fullTurn / 4 * static_cast<float>(row) / static_cast<float>(quarter);
        const Vec2 direction(std::sin(angle), -std::cos(angle));
        profile.push_back({direction, direction});
    }
    profile.push_back({{0, 1}, {0, 1}});
    Surface surface = Revolve(profile, Spokes(Vec2(0), {1, 1}, quarter));
    surface.Weld();
    surface.Transform(Mat4(glm::mat3(radii.x, 0, 0, 0, radii.y, 0, 0, 0, radii.z)));
    return surface;
}

}  // namespace engine::modeling
