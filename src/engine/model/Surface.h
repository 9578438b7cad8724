#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace engine::modeling {

/// How a face answers the light; each value is 0..1.
struct Finish {
    float gloss = 0;
    float rim = 0;
    float glow = 0;
    bool takesPicture = true;  ///< False keeps the shape's texture off this face.
};

/// The mesh of one shape while it is being baked. Points are shared between faces and colours are not, so a
/// paint border splits the colours but neither the surface nor its light.
struct Surface {
    struct Point {
        Vec3 position{0};
        Vec3 normal{0, 1, 0};
        float along = 0;  ///< The distance from the start of a tube.
    };

    /// The cross product of its first two edges points outwards.
    struct Face {
        std::array<int, 3> points{};
        std::array<Vec4, 3> colors{};  ///< sRGB and alpha.
        Finish finish;
    };

    /// A value at every point of a surface; as a region, it is a distance that is negative inside.
    using Field = std::function<float(const Point&)>;
    /// Says how far from its first point an edge is to be split, if at all.
    using EdgeSplitter = std::function<std::optional<float>(int from, int to)>;

    std::vector<Point> points;
    std::vector<Face> faces;

    /// Adds a face that is wound to agree with the normals of its points.
    void AddFace(int a, int b, int c);
    /// Adds a lattice of `columns` by `rows` points and the faces between them.
    void AddGrid(int columns, int rows, const std::function<Point(int column, int row)>& pointAt);
    void Append(const Surface& other);

    /// Merges points that agree in place and direction, and drops unused points and collapsed faces.
    void Weld();
    void ComputeNormals();
    void Transform(const Mat4& matrix);
    /// Moves every point through a smooth mapping, turning the normals with it.
    void Deform(const std::function<Vec3(Vec3)>& mapping);

    /// Splits edges once. Only edges with an end at or after `firstPoint` are offered.
    void SplitEdges(const EdgeSplitter& splitter, int firstPoint = 0);
    /// Halves edges until none is `tooCoarse`.
    void Refine(const std::function<bool(int from, int to)>& tooCoarse);
    /// Flips edges towards well-shaped faces. For unpainted surfaces only.
    void Equalize();
    /// Adds edges along the line where `field` is zero, and returns the field's value at every point.
    std::vector<float> Cut(const Field& field, float tolerance);
    /// Removes the faces on the negative side of a cut.
    void RemoveInside(const std::vector<float>& values);
    /// Adds edges along the lines where a field that changes evenly takes the given values.
    void Slice(const Field& field, const std::vector<float>& levels);

    Point Between(int from, int to, float t) const;
    Point Middle(const Face& face) const;
    /// Points outwards; its length is twice the face's area.
    Vec3 AreaNormal(const Face& face) const;
    float EdgeLength(int from, int to) const;
    Bounds Extent() const;

    /// The same number for an edge whichever way it is walked.
    static std::uint64_t EdgeKey(int a, int b);
};

/// The direction of `vector`, or `fallback` when it has none.
Vec3 DirectionOr(Vec3 vector, Vec3 fallback);
float LongestSide(const Bounds& bounds);
/// Bounds that contain nothing, to be grown.
Bounds NoBounds();
void Grow(Bounds& bounds, Vec3 point, float margin = 0);

}  // namespace engine::modeling
