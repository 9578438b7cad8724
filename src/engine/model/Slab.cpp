/*
 * Measures and meshes an outline that has been given a thickness. Mesh traces the outline into a
 * closed rim, whose last point repeats its first, and builds the front half from z = 0 upwards,
 * bevelled or puffed. It then mirrors that half and welds the two along their shared rim. Flat
 * faces are filled by clipping ears, then flipped and split for better triangles. Their corners
 * stay the first points, in order, which is how the bevel finds them again.
 */
#include "engine/model/Slab.h"

#include <numeric>

namespace engine::modeling {
namespace {

// Twice the signed area of the triangle, positive when it runs anticlockwise: (0, 0), (1, 0), (0,
// 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The corners of `left` before, at and after its `i`th.
std::array<int, 3> EarAt(const std::vector<int>& left, std::size_t i) {
    // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero.
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
}

/// Whether the triangle can be cut off the polygon of the corners `left`: it turns anticlockwise, and no
/// other corner lies within it.
bool IsEar(const std::vector<Vec2>& corners, const std::vector<int>& left, const std::array<int, 3>& ear) {
    const Vec2 a = corners[ear[0]];
    const Vec2 b = corners[ear[1]];
    const Vec2 c = corners[ear[2]];
    // Turn equals both lengths times the sine of the bend at `b`, so this rejects reflex corners
    // and those within about 0.0001 radians of straight, at any scale.
    if (Turn(a, b, c) <= 1e-4f * glm::distance(a, b) * glm::distance(b, c)) return false;
    // A corner on the cut from `c` to `a`, or a hair beyond it, also blocks the ear, so that the
    // cut does not run through it.
    const float slack = -1e-5f * glm::dot(c - a, c - a);
    return std::ranges::none_of(left, [&](int other) {
        const Vec2 p = corners[other];
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
               Turn(c, a, p) >= slack;
    });
}

/// Where in `left` the ear with the shortest cut is; the first corner when there is none.
std::size_t ShortestEar(const Surface& surface, const std::vector<Vec2>& corners,
                        const std::vector<int>& left) {
    std::size_t best = 0;
    float shortest = 1e30f;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const float length = surface.EdgeLength(EarAt(left, i)[0], EarAt(left, i)[2]);
        // The cheap length test comes first, so the scan over the other corners runs only for a
        // cut that would win.
        if (length >= shortest || !IsEar(corners, left, EarAt(left, i))) continue;
        shortest = length;
        best = i;
    }
    return best;
}

/// Triangulates an anticlockwise polygon by clipping its ears, the shortest first.
Surface FillPolygon(const std::vector<Vec2>& corners, float z) {
    Surface surface;
    // The upward normals make AddFace wind each triangle to face +z.
    for (const Vec2& corner : corners) surface.points.push_back({Vec3(corner, z), {0, 0, 1}});
    std::vector<int> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    // Each turn removes one corner, even when no ear is found, so the loop ends: five corners give
    // three faces.
    while (left.size() >= 3) {
        const std::size_t best = ShortestEar(surface, corners, left);
        const auto [a, b, c] = EarAt(left, best);
        surface.AddFace(a, b, c);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    surface.Equalize();
    return surface;
}

/// Fills a polygon, with points inside it to carry baked light.
Surface FlatFace(const std::vector<Vec2>& corners, float z, float spacing) {
    Surface face = FillPolygon(corners, z);
    const int count = static_cast<int>(corners.size());
    // Repeats until a pass adds no point, since the flips can leave new long edges inside.
    for (std::size_t before = 0; before != face.points.size();) {
        before = face.points.size();
        face.SplitEdges([&](int a, int b) {
            // Rim edges join neighbouring corners, or the last to the first. They stay whole so
            // that the face still matches the bevel around it, point for point.
            const bool onRim = b < count && (b - a == 1 || b - a == count - 1);
            return !onRim && face.EdgeLength(a, b) > spacing * 2 ? std::optional(0.5f) : std::nullopt;
        });
        face.Equalize();
        // A limit on the growth: with four corners, it stops once there are more than 80 points.
        if (face.points.size() > corners.size() * 20) break;
    }
    return face;
}

float QuarterAngle(int step, int steps) {
    return fullTurn / 4 * static_cast<float>(step) / static_cast<float>(steps);
}

}  // namespace

Bounds Slab::Extent() const {
    const Vec3 half(0, 0, definition.depth / 2);
    return {outline.Extent().min - half, outline.Extent().max + half};
}

float Slab::Distance(Vec3 point) const {
    const float flat = outline.Distance(point);
    const float half = definition.depth / 2;
    // A sticker ignores z. A puffed slab is measured with half its depth as the bevel.
    return IsSolid() ? Extrude(flat, point.z, half, definition.puffed ? half : definition.bevel) : flat;
}

Surface Slab::Mesh(const Detail& detail, const Fill&) const {
    const float size = LongestSide(outline.Extent());
    const Rim rim = outline.Trace(detail.Tolerance(size), detail.Spacing(size));
    if (!IsSolid()) {
        std::vector<Vec2> corners;
        for (std::size_t i = 0; i + 1 < rim.size(); ++i) corners.push_back(rim[i].position);
        return FlatFace(corners, 0, detail.Spacing(size) / 2);
    }
    Surface surface = definition.puffed ? PuffedFront(rim, detail) : BevelledFront(rim, detail);
    Surface back = surface;
    // The mirroring matrix has a negative determinant, so Transform also reverses the winding and
    // the back faces outwards.
    back.Transform(Mat4(glm::mat3(1, 0, 0, 0, 1, 0, 0, 0, -1)));
    surface.Append(back);
    // The rim's normals lie flat at z = 0, so both halves agree there and their points merge.
    // Puffed normals must wait for this, to be averaged across the seam.
    surface.Weld();
    if (definition.puffed) surface.ComputeNormals();
    return surface;
}

float Slab::BevelRoom(const Outline::Point& point) const {
    const float slack = LongestSide(outline.Extent()) * 0.0015f;
    float room = definition.bevel;
    // Fits when the point `room` inwards is about that deep in the outline, so no other side is
    // nearer. In a strip 1 wide and 2 long, away from its ends, a bevel of 0.8 shrinks to about
    // 0.47, and 0.43 is returned.
    const auto fits = [&] {
        return -outline.Distance(point.position - point.normal * room) >= room * 0.97f - slack;
    };
    // A rim point can lie a hair outside its outline, where no bevel fits at all.
    while (!fits() && room > slack / 100) room *= 0.9f;
    return room * 0.92f;
}

Surface Slab::BevelledFront(const Rim& rim, const Detail& detail) const {
    const int steps = std::max(2, static_cast<int>(std::lround(detail.Sides(definition.bevel * 2) / 5)));
    // Where the straight wall ends and the bevel starts: 0.4 for a depth of 1 and a bevel of 0.1.
    const float shoulder = definition.depth / 2 - definition.bevel;
    std::vector<float> room;
    std::vector<Vec2> inner;
    for (const Outline::Point& point : rim) {
        room.push_back(BevelRoom(point));
        inner.push_back(point.position - point.normal * room.back());
    }
    // The last point repeats the first, and FlatFace needs each corner once.
    inner.pop_back();

    Surface front = FlatFace(inner, definition.depth / 2, detail.Spacing(LongestSide(outline.Extent())));
    // Row 0 is the foot of the wall, the next rows climb the quarter round, and the last reuses
    // the flat face's corners. Where room is short, the bevel gets narrower but keeps its height,
    // so the flat face stays level.
    front.AddGrid(static_cast<int>(rim.size()), steps + 2, [&](int column, int row) {
        const auto& [position, normal] = rim[column];
        if (row == 0) return Surface::Point{Vec3(position, 0), Vec3(normal, 0)};
        if (row > steps) return front.points[column % inner.size()];
        const float angle = QuarterAngle(row - 1, steps);
        return Surface::Point{Vec3(position - normal * (room[column] * (1 - std::cos(angle))),
                                   shoulder + definition.bevel * std::sin(angle)),
                              Vec3(normal * std::cos(angle), std::sin(angle))};
    });
    return front;
}

Surface Slab::PuffedFront(const Rim& rim, const Detail& detail) const {
    // The centroid, from the triangles between the origin and each rim edge. `part` is twice a
    // triangle's area, but the factor cancels in the division.
    Vec2 middle(0);
    float area = 0;
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        const float part = Turn(Vec2(0), rim[i].position, rim[i + 1].position);
        middle += (rim[i].position + rim[i + 1].position) * (part / 3);
        area += part;
    }
    middle /= area;

    const int steps = std::max(3, static_cast<int>(std::lround(detail.Sides(LongestSide(Extent())) / 6)));
    Surface front;
    front.AddGrid(static_cast<int>(rim.size()), steps + 1, [&](int column, int row) {
        const float angle = QuarterAngle(row, steps);
        // The cosine of a rounded quarter turn is not quite 0. An exact 0 puts the whole last row
        // on one point, which Weld can merge.
        const float spread = row == steps ? 0 : std::cos(angle);
        return Surface::Point{
            Vec3(glm::mix(middle, rim[column].position, spread), definition.depth / 2 * std::sin(angle)),
            Vec3(rim[column].normal * spread, std::sin(angle))};
    });
    return front;
}

}  // namespace engine::modeling
