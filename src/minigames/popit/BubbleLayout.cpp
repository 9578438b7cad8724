/*
 * Finds places for bubbles by turning the body into a height map and fitting regular grids into
 * its flat areas. Relief paints the front-facing triangles into cells and then floods neighbouring
 * flat cells of like height into numbered parts. For each pitch, Fill tries several grids per part
 * through Rows, which keeps the places where HasRoom finds a whole bubble inside the part.
 * BubbleLayout::For goes from wide to narrow pitches and stops when the body holds enough bubbles.
 */
#include "minigames/popit/BubbleLayout.h"

#include <algorithm>
#include <array>

#include "engine/math/Rect.h"
#include "engine/model/MeshData.h"

namespace minigames {
namespace {

/// From one bubble to the next. The widest that gives enough bubbles is taken.
constexpr float pitches[] = {0.32f, 0.29f, 0.26f, 0.23f, 0.2f};
constexpr size_t enoughBubbles = 16;
// Below one half, so that neighbours do not touch: at a pitch of 0.32 the radius is 0.1376, which
// leaves a gap of about 0.045.
constexpr float radiusPerPitch = 0.43f;

/// The front of a body, sampled on a grid and divided into its flat parts.
class Relief {
public:
    struct Part {
        Rect extent;
        float height;
        Color color;
    };

    explicit Relief(const MeshData& body) : cells(side * side) {
        const auto& [vertices, indices] = body.Triangles();
        for (size_t index = 0; index + 2 < indices.size(); index += 3) {
            Paint(vertices[indices[index]], vertices[indices[index + 1]], vertices[indices[index + 2]]);
        }
        // Flooding waits until the whole body is painted, because a later triangle may still cover
        // a cell with a higher surface.
        for (int cell = 0; cell < side * side; ++cell) {
            if (cells[cell].isFlat && cells[cell].part == noPart) Flood(cell);
        }
    }

    // Tests the centre and, in twelve directions 30 degrees apart, a point on the rim and one
    // halfway to it. The halfway points catch small holes that the rim would miss, though anything
    // between the probes goes unnoticed.
    bool HasRoom(int part, Vec2 center, float radius) const {
        constexpr int probes = 12;
        for (int probe = 0; probe < probes; ++probe) {
            const float angle = 2 * pi * static_cast<float>(probe) / probes;
            const Vec2 reach = radius * Vec2(std::cos(angle), std::sin(angle));
            if (PartAt(center + reach) != part || PartAt(center + reach / 2.0f) != part) return false;
        }
        return PartAt(center) == part;
    }

    std::vector<Part> parts;

private:
    // With cells of 0.02 the grid spans 2.4 units, from -1.2 to 1.2 on both axes.
    static constexpr int side = 120;
    static constexpr float cellSize = 0.02f;
    static constexpr int noPart = -1;
    static constexpr float sameHeight = 0.004f;

    // An unpainted cell is not flat and belongs to no part, so holes and the space around the body
    // never take a bubble. Starting from height 0, it accepts only surfaces in front of z = 0.
    struct Cell {
        float height = 0;
        Color color;
        bool isFlat = false;
        int part = noPart;
    };

    static int LineOf(float position) {
        return std::clamp(FloorToInt(position / cellSize) + side / 2, 0, side - 1);
    }
    static Vec2 CenterOf(int cell) { return (Vec2(cell % side, cell / side) - (side - 1) / 2.0f) * cellSize; }
    static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

    int PartAt(Vec2 point) const { return cells[LineOf(point.y) * side + LineOf(point.x)].part; }

    void Paint(const MeshVertex& first, const MeshVertex& second, const MeshVertex& third) {
        const std::array<Vec2, 3> corners{first.position, second.position, third.position};
        // Seen from +z, front faces run counterclockwise and have a positive cross product. Back
        // faces and triangles seen edge-on are dropped here.
        if (Cross(corners[1] - corners[0], corners[2] - corners[0]) <= 0) return;
        // The whole triangle gets a single height, midway between its lowest and highest corner,
        // and the colour of its first corner.
        const auto [lowest, highest] = std::minmax({first.position.z, second.position.z, third.position.z});
        const Cell painted{.height = (lowest + highest) / 2,
                           .color = Color::FromBytes(first.color[0], first.color[1], first.color[2]),
                           .isFlat = highest - lowest < sameHeight};

        const Vec2 low = glm::min(corners[0], glm::min(corners[1], corners[2]));
        const Vec2 high = glm::max(corners[0], glm::max(corners[1], corners[2]));
        for (int row = LineOf(low.y); row <= LineOf(high.y); ++row) {
            for (int cell = row * side + LineOf(low.x); cell <= row * side + LineOf(high.x); ++cell) {
                // The highest surface wins the cell. A slope above a flat area therefore makes the
                // cell count as not flat.
                if (painted.height > cells[cell].height && Covers(corners, CenterOf(cell)))
                    cells[cell] = painted;
            }
        }
    }

    static bool Covers(const std::array<Vec2, 3>& corners, Vec2 point) {
        // Lets a cell centre that lies on the edge between two triangles count as covered despite
        // rounding, so no seam of unpainted cells splits a part.
        constexpr float overlap = 1e-6f;
        return std::ranges::all_of(std::array{0, 1, 2}, [&](int edge) {
            return Cross(corners[(edge + 1) % 3] - corners[edge], point - corners[edge]) >= -overlap;
        });
    }

    void Flood(int start) {
        Part part{{CenterOf(start), CenterOf(start)}, cells[start].height, cells[start].color};
        for (std::vector<int> open{start}; !open.empty();) {
            // An explicit stack takes the place of recursion, which could go thousands of cells
            // deep. Neighbours are pushed unchecked and tested when they are taken off, so the
            // range check must come before the cell is read.
            const int index = open.back();
            open.pop_back();
            if (index < 0 || index >= side * side) continue;
            Cell& cell = cells[index];
            // Heights are compared with the starting cell and not with the neighbour, so a gentle
            // staircase cannot drift into one part.
            if (!cell.isFlat || cell.part != noPart || std::abs(cell.height - part.height) > sameHeight)
                continue;
            // The part is appended only after the loop, so the size of the list is its future
            // index throughout.
            cell.part = static_cast<int>(parts.size());
            part.extent = {glm::min(part.extent.min, CenterOf(index)),
                           glm::max(part.extent.max, CenterOf(index))};
            open.insert(open.end(), {index - 1, index + 1, index - side, index + side});
        }
        parts.push_back(part);
    }

    std::vector<Cell> cells;
};

/// Rows of bubbles through `origin`, of which every other one is shifted by half a pitch if they are
/// staggered.
std::vector<Vec2> Rows(const Relief& relief, int part, Vec2 origin, float pitch, bool staggered) {
    // Rows 0.866 of a pitch apart, shifted by half a pitch, put the nearest neighbours exactly one
    // pitch from each other.
    const float rowPitch = staggered ? pitch * std::sqrt(0.75f) : pitch;
    // Goes a little past the part on both sides, as HasRoom drops what does not fit. A part 1 unit
    // wide with an unstaggered pitch of 0.32 gives 3.06, so columns -3 to 3.
    const glm::ivec2 reach(relief.parts[part].extent.Size() / (2 * rowPitch) + 1.5f);
    std::vector<Vec2> places;
    for (int row = -reach.y; row <= reach.y; ++row) {
        // Comparing with 0 also catches the odd rows below the origin, where the remainder is -1.
        const float shift = staggered && row % 2 != 0 ? pitch / 2 : 0;
        for (int column = -reach.x; column <= reach.x; ++column) {
            const Vec2 place = origin + Vec2(column, row) * Vec2(pitch, rowPitch) + Vec2(shift, 0);
            if (relief.HasRoom(part, place, pitch * radiusPerPitch)) places.push_back(place);
        }
    }
    return places;
}

/// The fullest arrangement that is symmetrical about the part's middle.
std::vector<Vec2> Fill(const Relief& relief, int part, float pitch) {
    const Rect& extent = relief.parts[part].extent;
    std::vector<Vec2> fullest;
    // A bubble needs 0.86 of a pitch across, so nothing is lost by leaving out such narrow parts
    // early.
    if (std::min(extent.Width(), extent.Height()) < pitch / 2) return fullest;
    for (const float rise : {0.0f, 0.5f, 0.2f, -0.2f, 0.35f, -0.35f}) {
        for (const float shift : {0.0f, 0.5f}) {
            for (const bool staggered : {false, true}) {
                std::vector<Vec2> places =
                    Rows(relief, part, extent.Center() + pitch * Vec2(shift, rise), pitch, staggered);
                // A tie keeps the earlier arrangement, so the order of the loops prefers centred,
                // unstaggered rows.
                if (places.size() > fullest.size()) fullest = std::move(places);
            }
        }
    }
    return fullest;
}

}  // namespace

BubbleLayout BubbleLayout::For(const MeshData& body) {
    const Relief relief(body);
    BubbleLayout layout;
    for (const float pitch : pitches) {
        // Starts afresh for each pitch, so bubbles of two sizes never mix. If even the narrowest
        // pitch gives too few, its result is returned as it is.
        layout = {.radius = pitch * radiusPerPitch};
        for (int index = 0; index < static_cast<int>(relief.parts.size()); ++index) {
            const Relief::Part& part = relief.parts[index];
            for (const Vec2& place : Fill(relief, index, pitch))
                layout.bubbles.push_back({{place, part.height}, part.color});
        }
        if (layout.bubbles.size() >= enoughBubbles) break;
    }
    return layout;
}

}  // namespace minigames
