/*
 * Models a pleated cloth as a function of two shares, across and down. The constructor traces the
 * gathers into one curve of widths and shifts, from which both the extent and PointAt follow; Mesh
 * samples PointAt on a grid, once for each side.
 */
#include "engine/model/Sheet.h"

#include "engine/model/Curve.h"
#include "engine/model/Fill.h"

namespace engine::modeling {

Sheet::Sheet(const Definition& wanted) : definition(wanted), extent(NoBounds()) {
    std::vector<Knot> knots;
    for (const Vec2& gather : wanted.gathers)
        knots.push_back({Vec4(gather, static_cast<float>(knots.size()), 0)});
    gatherCurve = TraceCurve(knots, false);
    for (const Vec4& gather : gatherCurve)
        for (const float side : {-0.5f, 0.5f})
            Grow(extent,
                 Vec3(gather.y, 0, 0) + Vec3(wanted.size.x * gather.x, wanted.size.y, wanted.depth) * side);
}

Vec3 Sheet::PointAt(float across, float down) const {
    const float place = down * static_cast<float>(gatherCurve.size() - 1);
    // Keeps a right neighbour for the bottom edge, where `place` is the last index.
    const std::size_t index = std::min(static_cast<std::size_t>(place), gatherCurve.size() - 2);
    const Vec4 gather =
        glm::mix(gatherCurve[index], gatherCurve[index + 1], place - static_cast<float>(index));
    return {(across - 0.5f) * definition.size.x * gather.x + gather.y, (0.5f - down) * definition.size.y,
            -std::cos(across * definition.pleats * fullTurn) * definition.depth / 2};
}

float Sheet::Distance(Vec3 point) const {
    // Measured to the bounding box, not to the pleats, so it is 0 inside the box and never
    // negative.
    return glm::distance(point, glm::clamp(point, extent.min, extent.max));
}

Surface Sheet::Mesh(const Detail& detail, const Fill&) const {
    const float size = LongestSide(extent);
    // At least 4 columns per pleat, and 8 at a detail level of 1, so that the wave keeps its form.
    const int perPleat = 2 * std::max(2, static_cast<int>(std::lround(4 * detail.level)));
    const int columns = std::max(detail.Steps(definition.size.x * 2, size),
                                 static_cast<int>(definition.pleats * static_cast<float>(perPleat)));
    // Two gathers add no demand of their own; four ask for at least 8 rows.
    const int rows = std::max(detail.Steps(definition.size.y * 2, size),
                              4 * (static_cast<int>(definition.gathers.size()) - 2));
    Surface surface;
    for (const float side : {1.0f, -1.0f}) {
        surface.AddGrid(columns + 1, rows + 1, [&](int column, int row) {
            const Vec2 share = Vec2(column, row) / Vec2(columns, rows);
            return Surface::Point{PointAt(share.x, share.y), {0, 0, side}};
        });
    }
    surface.ComputeNormals();
    return surface;
}

}  // namespace engine::modeling
