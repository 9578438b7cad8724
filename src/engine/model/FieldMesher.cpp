/*
 * Turns a distance field into a triangle mesh whose edges are short where it bends and long where
 * it is flat. MeshField picks a lattice cell, Net samples the field on that lattice and joins the
 * crossings into a fine closed net, and Thinner then edits the same surface in place, using the
 * field to pull moved points back. StepTowards does that pulling for both classes and for
 * ProjectOnto. Net must finish sampling before it adds quads, and Thinner must choose its edge
 * lengths before it collapses anything.
 */
#include "engine/model/FieldMesher.h"

#include <array>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace engine::modeling {
namespace {

using Cell = glm::ivec3;

/// One Newton step towards the surface, from four samples at the corners of a tetrahedron.
Surface::Point StepTowards(const Shape& shape, Vec3 start, float step, float maxMove) {
    // The four corners sum to zero, so a constant part of the field cancels, and dividing by 4 *
    // step gives the exact gradient of a linear field with two samples fewer than central
    // differences.
    Vec3 slope(0);
    for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)})
        slope += corner * shape.Distance(start + corner * step) / (4 * step);
    const Vec3 normal = DirectionOr(slope, {0, 1, 0});
    // The floor of 0.3 keeps a fading slope, as at a crease or centre, from causing a huge move.
    // The normal returned is the one at the start, not at the new position.
    const float move = shape.Distance(start) / std::max(glm::length(slope), 0.3f);
    return {start - normal * std::clamp(move, -maxMove, maxMove), normal};
}

/// Surface nets: one point in every lattice cell that the surface passes through, one quad for every lattice
/// edge that it crosses.
class Net {
public:
    // The members are initialised in the order they are declared, and each relies on those before
    // it. The 5 extra samples leave a margin: a box 10 cells wide gets 15 samples, thus 14 gaps, 2
    // of them spare on each side.
    Net(const Shape& meshed, float cellSize)
        : shape(meshed),
          cell(cellSize),
          size(Cell(glm::ceil(shape.Extent().Size() / cell)) + 5),
          origin((shape.Extent().min + shape.Extent().max - Vec3(size - 1) * cell) / 2.0f),
          values(static_cast<std::size_t>(size.x) * size.y * size.z) {}

    // Can run only once, as it moves the surface out.
    Surface Build() {
        Sample(Cell(0), size);
        for (const Cell& corner : nearSurface)
            for (int axis = 0; axis < 3; ++axis) AddQuad(corner, axis);
        return std::move(surface);
    }

private:
    std::size_t Index(Cell at) const {
        return (static_cast<std::size_t>(at.z) * size.y + at.y) * size.x + at.x;
    }
    Vec3 Position(Vec3 at) const { return origin + at * cell; }

    /// Samples a box of the lattice, halving it only while the surface may pass through.
    void Sample(Cell first, Cell count) {
        const float distance = shape.Distance(Position(Vec3(first) + Vec3(count - 1) / 2.0f));
        // Half the box's diagonal would do for an exact distance; the extra half of that and 1.5
        // cells allow for fields that are not exact. A box of 9 samples a side is clear beyond
        // about 11.9 cells.
        const bool isClear = std::abs(distance) > (glm::length(Vec3(count - 1)) * 0.75f + 1.5f) * cell;
        if (isClear || count == Cell(1)) {
            // A clear box gets its centre's distance throughout, which is good enough because only
            // the sign matters away from the surface.
            for (int z = 0; z < count.z; ++z)
                for (int y = 0; y < count.y; ++y)
                    std::fill_n(&values[Index(first + Cell(0, y, z))], count.x, distance);
            if (!isClear) nearSurface.push_back(first);
            return;
        }
        // The longest side has at least 2 samples here, so neither half is empty: 9 splits into 4
        // and 5.
        const int axis = count.x >= std::max(count.y, count.z) ? 0 : (count.y >= count.z ? 1 : 2);
        Cell lower = count;
        lower[axis] /= 2;
        Sample(first, lower);
        first[axis] += lower[axis];
        count[axis] -= lower[axis];
        Sample(first, count);
    }

    int PointIn(Cell at) {
        // The cell's index is its key, so quads that meet in a cell share one point. The number
        // stored is that of the point pushed below, so nothing else may be pushed in between.
        const auto [known, isNew] = points.try_emplace(Index(at), static_cast<int>(surface.points.size()));
        if (!isNew) return known->second;
        Vec4 crossings(0);
        for (int edge = 0; edge < 12; ++edge) {
            // Four edges run along each axis, and the remainder picks one: edge 6 runs along y,
            // starting one step along x.
            const int axis = edge / 4;
            Cell from = at;
            from[(axis + 1) % 3] += edge % 2;
            from[(axis + 2) % 3] += edge / 2 % 2;
            Cell to = from;
            ++to[axis];
            const float first = values[Index(from)];
            const float last = values[Index(to)];
            if ((first < 0) != (last < 0))
                crossings += Vec4(glm::mix(Vec3(from), Vec3(to), first / (first - last)), 1);
        }
        surface.points.push_back(
            StepTowards(shape, Position(Vec3(crossings) / crossings.w), cell * 0.3f, cell / 2));
        return known->second;
    }

    void AddQuad(Cell corner, int axis) {
        // The cells used reach from one step below the corner to one above it, and this keeps all
        // their samples inside the lattice.
        if (glm::any(glm::lessThan(corner, Cell(1))) || glm::any(glm::greaterThan(corner, size - 2))) return;
        std::array<Cell, 3> steps{Cell(0), Cell(0), Cell(0)};
        for (int i = 0; i < 3; ++i) steps[i][(axis + i) % 3] = 1;
        const bool inside = values[Index(corner)] < 0;
        if (inside == (values[Index(corner + steps[0])] < 0)) return;
        std::array quad{PointIn(corner), PointIn(corner - steps[1]), PointIn(corner - steps[1] - steps[2]),
                        PointIn(corner - steps[2])};
        // The order of the corners decides which way the faces look, so it flips when the edge
        // runs from outside to inside.
        if (!inside) std::ranges::reverse(quad);
        // The triangles split the quad between its first and third points; turning it by one makes
        // the shorter diagonal the split.
        if (surface.EdgeLength(quad[0], quad[2]) > surface.EdgeLength(quad[1], quad[3]))
            std::ranges::rotate(quad, quad.begin() + 1);
        surface.faces.emplace_back().points = {quad[0], quad[1], quad[2]};
        surface.faces.emplace_back().points = {quad[0], quad[2], quad[3]};
    }

    const Shape& shape;
    float cell;
    Cell size;
    Vec3 origin;
    std::vector<float> values;
    std::vector<Cell> nearSurface;
    std::unordered_map<std::size_t, int> points;
    Surface surface;
};

/// Thins a fine mesh out by collapsing edges, and evens out what is left.
class Thinner {
public:
    Thinner(Surface& fine, const Shape& meshed, float cellSize)
        : surface(fine), shape(meshed), cell(cellSize) {}

    void Run(const Detail& detail) {
        constexpr int rounds = 3;
        ChooseEdgeLengths(detail);
        for (int round = 0; round < rounds; ++round) {
            CollapseShortEdges();
            surface.Equalize();
            Relax();
        }
        surface.Weld();
    }

private:
    template <class Visit>
    void ForEachEdge(Visit visit) const {
        // On a closed mesh each edge comes up twice, once in each direction, so a visitor that
        // updates only `a` still reaches both ends.
        for (const Surface::Face& face : surface.faces)
            for (int i = 0; i < 3; ++i) visit(face.points[i], face.points[(i + 1) % 3]);
    }

    void ChooseEdgeLengths(const Detail& detail) {
        constexpr float growth = 0.6f;
        std::vector<float> curvature(surface.points.size(), 1e-6f);
        ForEachEdge([&](int a, int b) {
            // For a small turn, the change in normal over the length is one over the radius. The
            // floor on the length stops tiny edges from reporting a false sharp bend.
            const float turn = glm::distance(surface.points[a].normal, surface.points[b].normal);
            curvature[a] = std::max(curvature[a], turn / std::max(surface.EdgeLength(a, b), cell * 0.7f));
        });
        const float size = LongestSide(shape.Extent());
        const float longest = detail.Spacing(size) * 0.7f;
        // The circle that fits the bend is divided into sides: a bend of 2 has a circumference of
        // about 3.14, so 20 sides give edges of 0.14. The share of `size` added to the diameter
        // gives tight bends more sides.
        for (const float bend : curvature)
            wanted.push_back(
                std::max(cell * 0.9f,
                         std::min(longest, 0.9f * fullTurn / bend / detail.Sides(2 / bend + size * 0.08f))));
        for (int pass = 0; pass < 6; ++pass)
            ForEachEdge([&](int a, int b) {
                // Limits how fast edges may grow away from fine areas: beside a point that wants
                // 0.1, one at a distance of 0.2 may want at most 0.22.
                wanted[a] = std::min(wanted[a], wanted[b] + surface.EdgeLength(a, b) * growth);
            });
    }

    float Shortness(int a, int b) const { return surface.EdgeLength(a, b) * 2 / (wanted[a] + wanted[b]); }

    void CollapseShortEdges() {
        constexpr float tooShort = 0.75f;
        facesAt.assign(surface.points.size(), {});
        for (int face = 0; face < std::ssize(surface.faces); ++face)
            for (const int point : surface.faces[face].points) facesAt[point].push_back(face);
        for (int pass = 0; pass < 3; ++pass) {
            std::vector<std::tuple<float, int, int>> edges;
            ForEachEdge([&](int a, int b) {
                if (a < b && Shortness(a, b) < tooShort) edges.emplace_back(Shortness(a, b), a, b);
            });
            std::ranges::sort(edges);
            std::vector<bool> moved(surface.points.size());
            // The shortest edges go first. Both ends are then barred for the rest of the pass, so
            // the lengths already sorted stay true; later passes take up what was skipped.
            for (const auto& [shortness, a, b] : edges)
                if (!moved[a] && !moved[b] && Collapse(a, b)) moved[a] = moved[b] = true;
        }
        // Collapsed faces are only marked until now, because erasing them earlier would shift the
        // face numbers in `facesAt`.
        std::erase_if(surface.faces,
                      [](const Surface::Face& face) { return face.points[0] == face.points[1]; });
    }

    void FindNeighbors(int point, std::vector<int>& found) const {
        found.clear();
        for (const int face : facesAt[point])
            for (const int other : surface.faces[face].points)
                if (other != point && std::ranges::find(found, other) == found.end()) found.push_back(other);
    }

    /// Whether the faces round `point` keep facing outwards, and small enough, when it moves to `merged`.
    bool SurvivesMove(int point, int partner, const Surface::Point& merged) const {
        return std::ranges::all_of(facesAt[point], [&](int face) {
            std::array corners = surface.faces[face].points;
            // Faces that hold both ends vanish in the collapse, so their shape does not matter.
            if (std::ranges::find(corners, partner) != corners.end()) return true;
            std::ranges::rotate(corners, std::ranges::find(corners, point));
            const Vec3 first = surface.points[corners[1]].position - merged.position;
            const Vec3 second = surface.points[corners[2]].position - merged.position;
            // Allows 1.5 times the mean wanted length. Only one edge is measured, as the other is
            // measured by the next face round the point. The limit of 0.3 lets a face tilt about
            // 72 degrees from the merged normal.
            return glm::length(first) < 0.75f * (wanted[point] + wanted[corners[1]]) &&
                   glm::dot(DirectionOr(glm::cross(first, second), Vec3(0)), merged.normal) > 0.3f;
        });
    }

    bool Collapse(int kept, int lost) {
        FindNeighbors(kept, keptNeighbors);
        FindNeighbors(lost, lostNeighbors);
        const auto shared = std::ranges::count_if(keptNeighbors, [&](int point) {
            return std::ranges::find(lostNeighbors, point) != lostNeighbors.end();
        });
        // Exactly two shared neighbours means that only the two faces beside the edge join these
        // points; a third would pinch the surface. The merged point has the sum minus 4
        // neighbours, so a sum of at least 7 leaves it the 3 it needs.
        if (shared != 2 || keptNeighbors.size() + lostNeighbors.size() <= 6) return false;
        const Surface::Point merged = surface.Between(kept, lost, 0.5f);
        if (!SurvivesMove(kept, lost, merged) || !SurvivesMove(lost, kept, merged)) return false;

        surface.points[kept] = merged;
        wanted[kept] = (wanted[kept] + wanted[lost]) / 2;
        // Emptying the lost point's list first lets the loop erase from `facesAt` without
        // disturbing what it walks over.
        for (const int face : std::exchange(facesAt[lost], {})) {
            std::array<int, 3>& corners = surface.faces[face].points;
            if (std::ranges::find(corners, kept) == corners.end()) {
                std::ranges::replace(corners, lost, kept);
                facesAt[kept].push_back(face);
                continue;
            }
            for (const int corner : corners) std::erase(facesAt[corner], face);
            corners.fill(kept);
        }
        return true;
    }

    /// Slides each point towards the middle of its neighbours and back onto the surface.
    void Relax() {
        std::vector<Vec4> sums(surface.points.size(), Vec4(0));
        // Weighting by the inverse of the wanted length draws points towards finer areas. All sums
        // are taken before any point moves, so the order of the points has no influence.
        ForEachEdge([&](int a, int b) { sums[a] += Vec4(surface.points[b].position, 1) / wanted[b]; });
        for (std::size_t i = 0; i < sums.size(); ++i) {
            // Points lost in a collapse keep their place but have no edges left.
            if (sums[i].w == 0) continue;
            Surface::Point& point = surface.points[i];
            const Vec3 pull = (Vec3(sums[i]) / sums[i].w - point.position) * 0.6f;
            // Taking out the part along the normal keeps the slide within the tangent plane,
            // leaving StepTowards little to correct.
            const Vec3 slid = point.position + pull - point.normal * glm::dot(pull, point.normal);
            point = StepTowards(shape, slid, cell * 0.3f, wanted[i] / 2);
        }
    }

    Surface& surface;
    const Shape& shape;
    float cell;
    std::vector<float> wanted;
    std::vector<std::vector<int>> facesAt;
    std::vector<int> keptNeighbors;
    std::vector<int> lostNeighbors;
};

}  // namespace

Surface MeshField(const Shape& shape, const Detail& detail) {
    constexpr float mostCells = 140;
    const float size = LongestSide(shape.Extent());
    // Aims for 1.5 cells per side of a circle, finer for slim parts, but never below the floor.
    // With size 2, 40 sides and slimness 0.01, the candidates are 0.033 and 0.01, and the floor of
    // 0.0143 wins.
    const float cell =
        std::max(std::min(size / (detail.Sides(size) * 1.5f), shape.Slimness()), size / mostCells);
    Surface surface = Net(shape, cell).Build();
    Thinner(surface, shape, cell).Run(detail);
    return surface;
}

// `step` is only the sampling offset for the slope; each of the 8 moves may be as long as the
// shape. Whether the last one reached the surface is not checked.
Surface::Point ProjectOnto(const Shape& shape, Vec3 start, float step) {
    Surface::Point point{start};
    for (int i = 0; i < 8; ++i) point = StepTowards(shape, point.position, step, LongestSide(shape.Extent()));
    return point;
}

}  // namespace engine::modeling
