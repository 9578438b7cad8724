/*
 * Builds, joins, bends and splits triangle meshes whose faces refer to points by number.
 * SplitEdges does the splitting for Refine, Cut and Slice, which only choose the edges and the
 * place on them. It appends new points and leaves old numbers alone, so values kept per point stay
 * matched while a surface is being split. Weld renumbers the points, so such values do not outlast
 * it. Splits and flips keep the winding of the faces, and Transform restores it after mirroring.
 */
#include "engine/model/Surface.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <limits>
#include <map>
#include <unordered_map>

namespace engine::modeling {
namespace {

// Each pass halves an edge at most once, so the pieces go down to 1/512 of its length.
constexpr int maxRefinements = 9;

/// A corner of a face that is being split.
struct Corner {
    // Stays -1 for the middle of an edge that is not split.
    int point = -1;
    Vec4 color{0};
};

/// A new point on an edge, measured from the edge's lower-numbered end.
struct Split {
    // Stays -1 when the edge is left whole.
    int point = -1;
    float t = 0;
};

/// Replaces a face by up to four. `middles[i]` lies between corners i and i + 1, where that edge is split.
void Subdivide(const Surface& surface, const Surface::Face& face, std::array<Corner, 3> middles,
               std::vector<Surface::Face>& out) {
    const auto isSplit = [](const Corner& middle) { return middle.point >= 0; };
    const auto count = std::ranges::count_if(middles, isSplit);
    if (count == 0) return out.push_back(face);

    std::array<Corner, 3> corners;
    for (int i = 0; i < 3; ++i) corners[i] = {face.points[i], face.colors[i]};
    // Turns the face until its first edge is split, and with two splits its second as well, so
    // three patterns cover every case. Splits on the first and third edges take two turns. Corners
    // and middles turn together, which keeps them matched and the winding unchanged.
    while (!isSplit(middles[0]) || (count == 2 && !isSplit(middles[1]))) {
        std::ranges::rotate(corners, corners.begin() + 1);
        std::ranges::rotate(middles, middles.begin() + 1);
    }
    const auto add = [&](const Corner& p, const Corner& q, const Corner& r) {
        out.push_back({{p.point, q.point, r.point}, {p.color, q.color, r.color}, face.finish});
    };
    const auto& [a, b, c] = corners;
    const auto& [ab, bc, ca] = middles;
    if (count == 1) {
        add(a, ab, c);
        add(ab, b, c);
        return;
    }
    // With two or three splits, the corner between the first two is cut off in the same way.
    add(ab, b, bc);
    if (count == 3) {
        add(a, ab, ca);
        add(bc, c, ca);
        add(ab, bc, ca);
    } else if (surface.EdgeLength(a.point, bc.point) < surface.EdgeLength(ab.point, c.point)) {
        add(a, ab, bc);
        add(a, bc, c);
    } else {
        add(a, ab, c);
        add(ab, bc, c);
    }
}

/// Where between two points of opposite sign a field is zero.
float FindZero(const std::function<float(float)>& valueAt, float first, float last) {
    // Draws a straight line between the two known values, samples where it meets zero, and keeps
    // the part where the sign still changes. Values of -1 and 3 put the first sample at 0.25. The
    // signs must differ, which also keeps the divisor from being zero.
    float low = 0;
    float high = 1;
    for (int i = 0; i < 3; ++i) {
        const float t = glm::mix(low, high, first / (first - last));
        const float value = valueAt(t);
        if (value == 0) return t;
        const bool beforeZero = (value < 0) == (first < 0);
        (beforeZero ? low : high) = t;
        (beforeZero ? first : last) = value;
    }
    // The last samples give one more estimate without another call.
    return glm::mix(low, high, first / (first - last));
}

// A side without length counts as a right angle, cosine 0, instead of giving NaN.
float CosineAt(Vec3 corner, Vec3 a, Vec3 b) {
    return glm::dot(DirectionOr(a - corner, Vec3(0)), DirectionOr(b - corner, Vec3(0)));
}

// The edge of `face` that runs from `corner` to the next corner.
struct Side {
    int face;
    int corner;
};
using Sides = std::unordered_map<std::uint64_t, Side>;

/// Each pair of faces that meet along an edge. `sides` gets every edge's first side, by its key.
std::vector<std::pair<Side, Side>> FacesAcrossEdges(const std::vector<Surface::Face>& faces, Sides& sides) {
    sides.reserve(faces.size() * 2);
    std::vector<std::pair<Side, Side>> edges;
    for (int face = 0; face < std::ssize(faces); ++face) {
        for (int corner = 0; corner < 3; ++corner) {
            const auto key =
                Surface::EdgeKey(faces[face].points[corner], faces[face].points[(corner + 1) % 3]);
            const auto [known, isNew] = sides.try_emplace(key, Side{face, corner});
            // An edge with a single face yields no pair, so the rim of an open surface is not
            // flipped.
            if (!isNew) edges.emplace_back(known->second, Side{face, corner});
        }
    }
    return edges;
}

/// One pass that turns each edge whose facing corners are too wide, touching a face once at most. Returns
/// how many it turned.
int FlipWideEdges(Surface& surface) {
    std::vector<Surface::Face>& faces = surface.faces;
    Sides sides;
    int flips = 0;
    // The pairs were found before any flip, so the corner numbers of a changed face are out of
    // date. Its other edges wait for the next pass.
    std::vector<bool> changed(faces.size());
    for (const auto& [one, other] : FacesAcrossEdges(faces, sides)) {
        if (changed[one.face] || changed[other.face]) continue;
        Surface::Face first = faces[one.face];
        Surface::Face second = faces[other.face];
        const int a = first.points[one.corner];
        const int b = first.points[(one.corner + 1) % 3];
        const int c = first.points[(one.corner + 2) % 3];
        // The corner of the second face that is not on the shared edge.
        const int d = second.points[(other.corner + 2) % 3];
        // A square, whose two diagonals are equally good, has a cosine sum of 0. The margin below
        // keeps rounding from flipping it.
        const auto at = [&](int point) { return surface.points[point].position; };
        // The angles facing the edge sum to more than a half turn when their cosines sum to less than 0.
        if (CosineAt(at(c), at(a), at(b)) + CosineAt(at(d), at(a), at(b)) > -0.02f) continue;
        // The edge from `a` to `b` becomes one from `d` to `c`, with both faces wound as before.
        // Only points move between the slots, not colours.
        first.points = {a, d, c};
        second.points = {d, b, c};
        // Refuses two faces on the same three points, and a flip that would fold one face over
        // against the other.
        if (c == d || glm::dot(surface.AreaNormal(first), surface.AreaNormal(second)) <= 0) continue;
        // An edge that already joins `c` and `d` would end up with more than two faces. The
        // insertion also records the new edge for later flips in this pass.
        if (!sides.try_emplace(Surface::EdgeKey(c, d), one).second) continue;
        faces[one.face] = first;
        faces[other.face] = second;
        changed[one.face] = changed[other.face] = true;
        ++flips;
    }
    return flips;
}

}  // namespace

void Surface::AddFace(int a, int b, int c) {
    Face face;
    face.points = {a, b, c};
    // The normals of the points must be set by now, as they decide which side is out. A face
    // without area keeps the given order.
    if (glm::dot(AreaNormal(face), points[a].normal + points[b].normal + points[c].normal) < 0)
        std::swap(face.points[1], face.points[2]);
    faces.push_back(face);
}

void Surface::AddGrid(int columns, int rows, const std::function<Point(int, int)>& pointAt) {
    const int first = static_cast<int>(points.size());
    // Stored row by row, so the point at (column, row) is `first + row * columns + column`. A grid
    // that closes on itself has to repeat its first column as its last.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) points.push_back(pointAt(column, row));
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int corner = first + row * columns + column;
            AddFace(corner, corner + 1, corner + columns + 1);
            AddFace(corner, corner + columns + 1, corner + columns);
        }
    }
}

void Surface::Append(const Surface& other) {
    // Taken before the insertion, as the shift for the new faces: after 10 points, face 0, 1, 2
    // becomes 10, 11, 12.
    const int first = static_cast<int>(points.size());
    points.insert(points.end(), other.points.begin(), other.points.end());
    for (Face face : other.faces) {
        for (int& point : face.points) point += first;
        faces.push_back(face);
    }
}

void Surface::Weld() {
    // A surface 2 units long has a grain of 0.00002.
    const float grain = LongestSide(Extent()) * 1e-5f;
    std::map<std::array<long, 6>, int> known;
    std::vector<int> renumbered(points.size(), -1);
    std::vector<Point> kept;
    const auto keep = [&](const Point& point) {
        // Places are rounded to the grain and normals to steps of 0.05, so a crease keeps a
        // separate point for each direction. `along` is not compared: the first point's value
        // stands for those merged into it.
        std::array<long, 6> key{};
        for (int axis = 0; axis < 3; ++axis) {
            key[axis] = std::lround(point.position[axis] / grain);
            key[axis + 3] = std::lround(point.normal[axis] * 20);
        }
        const auto [entry, isNew] = known.try_emplace(key, static_cast<int>(kept.size()));
        if (isNew) kept.push_back(point);
        return entry->second;
    };
    // Has to run before the renumbering, because EdgeLength looks corners up by their old numbers.
    std::erase_if(faces, [&](const Face& face) {
        const auto [a, b, c] = face.points;
        return std::min({EdgeLength(a, b), EdgeLength(b, c), EdgeLength(c, a)}) < grain * 0.1f;
    });
    for (Face& face : faces) {
        for (int& point : face.points) {
            // Points are kept when a face first asks for them, which is how unused ones drop out.
            if (renumbered[point] < 0) renumbered[point] = keep(points[point]);
            point = renumbered[point];
        }
    }
    points = std::move(kept);
}

void Surface::ComputeNormals() {
    std::vector<Vec3> sums(points.size(), Vec3(0));
    for (const Face& face : faces) {
        const Vec3 normal = DirectionOr(AreaNormal(face), Vec3(0));
        for (int i = 0; i < 3; ++i) {
            const auto at = [&](int offset) { return points[face.points[(i + offset) % 3]].position; };
            // Weighting by the corner's angle makes the result independent of how a flat side is
            // divided: two corners of 45 degrees count as much as one of 90. The clamp keeps
            // rounding from taking the cosine out of the range of acos.
            sums[face.points[i]] +=
                normal * std::acos(std::clamp(CosineAt(at(0), at(1), at(2)), -1.0f, 1.0f));
        }
    }
    // A point without faces, or whose faces cancel out, keeps its old normal.
    for (std::size_t i = 0; i < points.size(); ++i) points[i].normal = DirectionOr(sums[i], points[i].normal);
}

void Surface::Transform(const Mat4& matrix) {
    if (matrix == Mat4(1)) return;
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling:
    // doubling x turns the direction (1, 1, 0) into (0.5, 1, 0). The matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Point& point : points) {
        point.position = Vec3(matrix * Vec4(point.position, 1));
        point.normal = glm::normalize(normalMatrix * point.normal);
    }
    // A mirroring matrix turns the faces inside out, so two corners trade places, along with their
    // colours.
    if (glm::determinant(glm::mat3(matrix)) > 0) return;
    for (Face& face : faces) {
        std::swap(face.points[1], face.points[2]);
        std::swap(face.colors[1], face.colors[2]);
    }
}

void Surface::Deform(const std::function<Vec3(Vec3)>& mapping) {
    // Measured before any point moves, so the same step serves them all.
    const float step = LongestSide(Extent()) * 2e-3f;
    for (Point& point : points) {
        // An axis well away from the normal, so that the cross product below has a length.
        const Vec3 helper = std::abs(point.normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        const Vec3 across = glm::normalize(glm::cross(helper, point.normal));
        // A central difference along the old surface. It leaves out a factor of a half, which
        // normalizing removes.
        const auto slope = [&](Vec3 direction) {
            return (mapping(point.position + direction * step) - mapping(point.position - direction * step)) /
                   step;
        };
        // The two tangents are ordered so that their cross product is the normal again when the
        // mapping changes nothing.
        point.normal =
            DirectionOr(glm::cross(slope(across), slope(glm::cross(point.normal, across))), point.normal);
        // Comes last, since the slopes are sampled around the old position.
        point.position = mapping(point.position);
    }
}

void Surface::SplitEdges(const EdgeSplitter& splitter, int firstPoint) {
    std::unordered_map<std::uint64_t, Split> splits;
    const auto splitOf = [&](int low, int high) -> Split {
        // Both ends are older than `firstPoint`.
        if (high < firstPoint) return {};
        // The second face on an edge gets the point made for the first, so no crack opens between
        // them. Refusals are not remembered: the splitter is asked again and must give the same
        // answer.
        if (const auto known = splits.find(EdgeKey(low, high)); known != splits.end()) return known->second;
        const std::optional<float> t = splitter(low, high);
        if (!t) return {};
        points.push_back(Between(low, high, *t));
        return splits[EdgeKey(low, high)] = {static_cast<int>(points.size()) - 1, *t};
    };
    std::vector<Face> result;
    result.reserve(faces.size() + faces.size() / 4);
    for (const Face& face : faces) {
        std::array<Corner, 3> middles;
        for (int i = 0; i < 3; ++i) {
            int low = i;
            int high = (i + 1) % 3;
            // Both faces ask from the lower number, so `t` means the same to each.
            if (face.points[low] > face.points[high]) std::swap(low, high);
            const Split split = splitOf(face.points[low], face.points[high]);
            // Mixes this face's own colours, so a paint border along the edge stays sharp.
            middles[i] = {split.point, glm::mix(face.colors[low], face.colors[high], split.t)};
        }
        Subdivide(*this, face, middles, result);
    }
    faces = std::move(result);
}

void Surface::Refine(const std::function<bool(int, int)>& tooCoarse) {
    // After the first pass, only edges that touch a point from the last pass are offered. The
    // others have been turned down already, so `tooCoarse` should depend on the edge alone. A pass
    // that adds nothing ends the loop.
    int firstNew = 0;
    for (int pass = 0; pass < maxRefinements && firstNew < std::ssize(points); ++pass) {
        const int count = static_cast<int>(points.size());
        SplitEdges([&](int a, int b) { return tooCoarse(a, b) ? std::optional(0.5f) : std::nullopt; },
                   firstNew);
        firstNew = count;
    }
}

void Surface::Equalize() {
    // A limit in case flips on a curved surface keep leading to others.
    constexpr int maxPasses = 24;
    for (int pass = 0; pass < maxPasses; ++pass) {
        if (FlipWideEdges(*this) == 0) break;
    }
}

std::vector<float> Surface::Cut(const Field& field, float tolerance) {
    std::vector<float> values;
    // Catches up with the points that Refine appends. Values within a twentieth of the tolerance
    // become 0, so a point almost on the line counts as on it and no sliver is cut beside it.
    const auto valueAt = [&](int point) {
        while (std::ssize(values) <= point) {
            const float value = field(points[values.size()]);
            values.push_back(std::abs(value) < tolerance * 0.05f ? 0 : value);
        }
        return values[point];
    };
    Refine([&](int a, int b) {
        const float length = EdgeLength(a, b);
        const float first = valueAt(a);
        const float last = valueAt(b);
        // Leaves short edges, and those too far from zero for a distance to reach it: with length
        // 1, ends of 0.9 and 0.8 sum to 1.7, above 1.5.
        if (length < tolerance * 6 || std::abs(first + last) > length * 1.5f) return false;
        const float middle = field(Between(a, b, 0.5f));
        // How far the field strays from a straight line between the ends. Ends of 0.2 with a
        // middle of -0.1 sag by 0.3 and cross zero twice, which only halving the edge reveals.
        const float sag = std::abs(middle - (first + last) / 2);
        const bool crosses = std::min({first, middle, last}) < 0 && std::max({first, middle, last}) > 0;
        return sag > tolerance * 2 && (crosses || std::abs(middle) < sag * 1.5f);
    });
    // Fills in the remaining values, because the splitter below reads `values` directly.
    if (!points.empty()) valueAt(static_cast<int>(points.size()) - 1);
    SplitEdges([&](int a, int b) -> std::optional<float> {
        // An end that is exactly 0 already lies on the line, so its edge needs no split.
        if (values[a] * values[b] >= 0) return std::nullopt;
        return FindZero([&](float t) { return field(Between(a, b, t)); }, values[a], values[b]);
    });
    // The points added by the split lie on the line, so their value is 0.
    values.resize(points.size(), 0);
    return values;
}

void Surface::RemoveInside(const std::vector<float>& values) {
    // Needs the values that Cut returned for these points. After a cut no face has corners of both
    // signs, so the sum tells its side. Points stay, and the values still match them.
    std::erase_if(faces, [&](const Face& face) {
        return values[face.points[0]] + values[face.points[1]] + values[face.points[2]] < 0;
    });
}

void Surface::Slice(const Field& field, const std::vector<float>& levels) {
    // Points this close to a level count as lying on it, which avoids slivers.
    const float snap = LongestSide(Extent()) * 2e-5f;
    std::vector<float> values;
    for (const float level : levels) {
        while (values.size() < points.size()) values.push_back(field(points[values.size()]));
        const auto crosses = [&](int a, int b) {
            return std::min(values[a], values[b]) < level - snap &&
                   std::max(values[a], values[b]) > level + snap;
        };
        // SplitEdges rebuilds the whole list of faces, so a level that crosses no edge is skipped.
        const bool touched = std::ranges::any_of(faces, [&](const Face& face) {
            const auto [a, b, c] = face.points;
            return crosses(a, b) || crosses(b, c) || crosses(c, a);
        });
        if (!touched) continue;
        SplitEdges([&](int a, int b) -> std::optional<float> {
            if (!crosses(a, b)) return std::nullopt;
            // Subtracting the level turns the search into one for zero.
            return FindZero([&](float t) { return field(Between(a, b, t)) - level; }, values[a] - level,
                            values[b] - level);
        });
    }
}

Surface::Point Surface::Between(int from, int to, float t) const {
    const Point& a = points[from];
    const Point& b = points[to];
    // Opposite normals can cancel out halfway, and then the first one is used.
    return {glm::mix(a.position, b.position, t), DirectionOr(glm::mix(a.normal, b.normal, t), a.normal),
            glm::mix(a.along, b.along, t)};
}

Surface::Point Surface::Middle(const Face& face) const {
    // Takes the face's own direction, not the mean of its points' normals.
    Point middle{Vec3(0), DirectionOr(AreaNormal(face), points[face.points[0]].normal)};
    for (const int point : face.points) {
        middle.position += points[point].position / 3.0f;
        middle.along += points[point].along / 3;
    }
    return middle;
}

Vec3 Surface::AreaNormal(const Face& face) const {
    const Vec3 first = points[face.points[0]].position;
    return glm::cross(points[face.points[1]].position - first, points[face.points[2]].position - first);
}

float Surface::EdgeLength(int from, int to) const {
    return glm::distance(points[from].position, points[to].position);
}

Bounds Surface::Extent() const {
    // Without points, the result is still the empty bounds.
    Bounds bounds = NoBounds();
    for (const Point& point : points) Grow(bounds, point.position);
    return bounds;
}

std::uint64_t Surface::EdgeKey(int a, int b) {
    // The smaller number fills the upper 32 bits, so 5 and 3 give the same key as 3 and 5. Point
    // numbers must not be negative.
    return static_cast<std::uint64_t>(std::min(a, b)) << 32U | static_cast<std::uint64_t>(std::max(a, b));
}

Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    // A NaN length fails the comparison too and gives the fallback.
    return length > 1e-15f ? vector / length : fallback;
}

float LongestSide(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    // The floor keeps the tolerances derived from this above zero, such as the grain that Weld
    // divides by.
    return std::max({size.x, size.y, size.z, 1e-6f});
}

Bounds NoBounds() {
    // A quarter of the largest float leaves room to subtract one corner from the other without
    // overflow.
    constexpr float far = std::numeric_limits<float>::max() / 4;
    return {Vec3(far), Vec3(-far)};
}

void Grow(Bounds& bounds, Vec3 point, float margin) {
    // Growing empty bounds by a first point gives that point, widened by the margin.
    bounds.min = glm::min(bounds.min, point - margin);
    bounds.max = glm::max(bounds.max, point + margin);
}

}  // namespace engine::modeling
