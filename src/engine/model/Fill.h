#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/model/Detail.h"
#include "engine/model/Surface.h"

namespace engine::modeling {

/// What content writes as a shape's `color`: one colour, a fade or a pattern. It is laid out over `area`, the
/// extent of the shape that it colours.
class Fill {
public:
    /// Plain white.
    Fill() = default;
    explicit Fill(const Node& node);

    /// The places on an axis where the colour changes all across the shape.
    std::vector<float> Borders(int axis, const Bounds& area) const;
    /// Cuts the surface so that no face straddles a change of colour.
    void Divide(Surface& surface, const Bounds& area, const Detail& detail) const;
    /// The colour at one corner of the face with the given middle.
    Vec4 ColorAt(const Surface::Point& corner, const Surface::Point& middle, const Bounds& area) const;

private:
    enum class Kind { Plain, Fade, Stripes, Tiles, Planks };
    enum class Along { X, Y, Z, Length, Radius, Angle };

    void ReadBands(const Node& node, Along usual);
    void ReadTiles(const Node& node);

    int Hub(const Bounds& area) const;
    float Measure(const Surface::Point& point, const Bounds& area) const;
    Vec2 Span(const Bounds& area) const;
    Vec2 FadeRange(const Bounds& area) const;
    std::vector<float> Levels(const Bounds& area) const;
    Vec4 StripeAt(float measure, const Bounds& area) const;
    Vec4 TileAt(Vec3 position, const Bounds& area) const;

    Kind kind = Kind::Plain;
    std::vector<Vec4> colors{Vec4(1)};
    Along along = Along::Y;
    std::optional<int> around;
    std::optional<Vec2> range;
    std::vector<float> widths;
    Vec2 tileSize{1};
    Vec4 lineColor{0};
    float lineWidth = 0;
};

/// The axis in which a shape is thinnest, and so the one that it faces along if it is flat.
int ThinnestAxis(const Bounds& area);
/// The two coordinates of a point across `axis`, the more level one first.
Vec2 AcrossAxis(Vec3 point, int axis);
/// Reads `x`, `y` or `z`.
int ReadAxis(const Node& node, int fallback);

}  // namespace engine::modeling
