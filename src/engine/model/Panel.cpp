/*
 * Builds the flat grid of a wall or floor. A panel's half size stays zero along its normal; Mesh
 * asks the fill for its borders on the other two axes, turns them into grid lines and puts a point
 * at each crossing.
 */
#include "engine/model/Panel.h"

#include <algorithm>
#include <vector>

#include "engine/model/Fill.h"

namespace engine::modeling {
namespace {

/// Lines from `-half` to `half` that include the borders and are about `spacing` apart at most.
std::vector<float> GridLines(float half, std::vector<float> borders, float spacing) {
    // A border almost on the edge would leave a sliver, so it is dropped and `half` itself ends
    // the lines.
    std::erase_if(borders, [&](float border) { return std::abs(border) > half * 0.9999f; });
    std::ranges::sort(borders);
    borders.push_back(half);
    std::vector<float> lines{-half};
    for (const float border : borders) {
        const float from = lines.back();
        // A gap of 1.5 at spacing 0.4 is 3.75, so 4 steps of 0.375. At least one step is taken, so
        // that a border close to the last line still gets its own.
        const float steps = std::max(1.0f, std::round((border - from) / spacing));
        for (int step = 1; step <= static_cast<int>(steps); ++step)
            lines.push_back(glm::mix(from, border, static_cast<float>(step) / steps));
    }
    return lines;
}

}  // namespace

Panel::Panel(Vec2 size, int facing) : normalAxis(facing) {
    halfSize.x = size.x / 2;
    // Facing 1 puts the height on axis 2, and facing 2 on axis 1.
    halfSize[3 - facing] = size.y / 2;
}

Surface Panel::Mesh(const Detail& detail, const Fill& fill) const {
    const int upAxis = 3 - normalAxis;
    const float spacing = detail.Spacing(LongestSide(Extent())) / 6;
    const std::vector<float> columns = GridLines(halfSize.x, fill.Borders(0, Extent()), spacing);
    const std::vector<float> rows = GridLines(halfSize[upAxis], fill.Borders(upAxis, Extent()), spacing);
    Surface surface;
    surface.AddGrid(static_cast<int>(columns.size()), static_cast<int>(rows.size()),
                    [&](int column, int row) {
                        Surface::Point point{Vec3(columns[column], 0, 0), Vec3(0)};
                        point.position[upAxis] = rows[row];
                        point.normal[normalAxis] = 1;
                        return point;
                    });
    return surface;
}

}  // namespace engine::modeling
