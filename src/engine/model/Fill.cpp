/*
 * Reads a colour description from content, works out where on a shape its colours change, and
 * picks the colour for each corner of a face. The constructor settles the kind of pattern and the
 * measure it runs along, and the other methods only read that. Divide cuts the surface at the
 * places given by Levels and Borders, and ColorAt then takes a face to lie within one stripe or
 * tile. The two must therefore agree on where changes fall and be given the same area.
 */
#include "engine/model/Fill.h"

#include <numeric>

namespace engine::modeling {
namespace {

// Bounds the number of cuts when a stripe or tile is tiny compared with the shape.
constexpr int mostBands = 400;

std::vector<Vec4> ReadColors(const Node& node) {
    std::vector<Vec4> colors;
    for (const Node& item : node.Items()) colors.push_back(item.AsColor().ToVec4());
    if (colors.empty()) node.Fail("expected at least one colour");
    return colors;
}

// Wraps in both directions, as bands and tiles left of or below the origin have negative indices:
// with three values, -1 gives -1 + 3 = 2, the last. The list must not be empty.
template <class T>
const T& Cycle(const std::vector<T>& values, int index) {
    const int count = static_cast<int>(values.size());
    return values[(index % count + count) % count];
}

}  // namespace

Fill::Fill(const Node& node) {
    if (!node.IsMap()) {
        colors = ReadColors(node);
        // A bare list of several colours is a fade along y, the default of `along`.
        kind = colors.size() > 1 ? Kind::Fade : Kind::Plain;
        return;
    }
    node.AllowKeys({"fade", "stripes", "rings", "wedges", "checks", "tiles", "planks", "along", "around",
                    "range", "size", "lines", "line"});
    // A match also stores the kind and the colours, so the chain below stops at the first key
    // present, and the readers it calls can rely on `kind`.
    const auto is = [&](std::string_view key, Kind keyKind) {
        if (!node.Has(key)) return false;
        kind = keyKind;
        colors = ReadColors(node[key]);
        return true;
    };
    if (is("fade", Kind::Fade))
        ReadBands(node, Along::Y);
    else if (is("stripes", Kind::Stripes))
        ReadBands(node, Along::X);
    else if (is("rings", Kind::Stripes))
        ReadBands(node, Along::Radius);
    else if (is("wedges", Kind::Stripes))
        ReadBands(node, Along::Angle);
    else if (is("checks", Kind::Tiles) || is("tiles", Kind::Tiles) || is("planks", Kind::Planks))
        ReadTiles(node);
    else
        node.Fail("a pattern needs one of fade, stripes, rings, wedges, checks, tiles and planks");
}

void Fill::ReadBands(const Node& node, Along usual) {
    static constexpr std::array<std::string_view, 6> names{"x", "y", "z", "length", "radius", "angle"};
    // The names stand in the order of Along, because the index of the choice is cast to it.
    along = node["along"] ? static_cast<Along>(node["along"].AsChoice(names)) : usual;
    if (node["around"]) around = ReadAxis(node["around"], 1);
    if (node["range"]) range = node["range"].AsVec2();
    for (const Node& width : node["size"].Items()) {
        widths.push_back(width.AsFloat());
        // Widths above zero keep the period above zero and make the walk in Levels move forward.
        if (widths.back() <= 0) width.Fail("a size must be above zero");
    }
}

void Fill::ReadTiles(const Node& node) {
    tileSize = node.Required("size").AsVec2();
    const float shorter = std::min(tileSize.x, tileSize.y);
    if (shorter <= 0) node.Fail("a size must be above zero");
    if (node["around"]) around = ReadAxis(node["around"], 1);
    // Checks have no lines: `lineWidth` stays 0, which makes Borders give a single cut per edge.
    if (node.Has("checks")) return;
    lineWidth = node["line"].AsFloat(shorter * (kind == Kind::Planks ? 0.03f : 0.05f));
    lineColor =
        node["lines"] ? node["lines"].AsColor().ToVec4() : colors.front() * Vec4(0.82f, 0.72f, 0.7f, 1);
}

// Picks the axis that rings, wedges and tiles lie around. Content may name it; otherwise tiles and
// planks take the thinnest axis, and so do other patterns on a flat shape. A 10 by 10 by 2 slab
// counts as flat since 2 < 6, while a cube with rings falls back to y.
int Fill::Hub(const Bounds& area) const {
    if (around) return *around;
    const int thinnest = ThinnestAxis(area);
    const bool isFlat = area.Size()[thinnest] < LongestSide(area) * 0.6f;
    return isFlat || kind == Kind::Tiles || kind == Kind::Planks ? thinnest : 1;
}

float Fill::Measure(const Surface::Point& point, const Bounds& area) const {
    if (along == Along::Length) return point.along;
    if (along < Along::Length) return point.position[static_cast<int>(along)];
    const Vec2 flat = AcrossAxis(point.position, Hub(area));
    // Degrees run from 0 to 360, starting at the second coordinate and turning towards the first:
    // (0, 1) gives 0 and (1, 0) gives 90.
    return along == Along::Radius ? glm::length(flat) : Degrees(std::atan2(-flat.x, -flat.y)) + 180;
}

Vec2 Fill::Span(const Bounds& area) const {
    const Vec2 reach = AcrossAxis(area.max, Hub(area));
    switch (along) {
        case Along::Length: return {0, range ? range->y : glm::length(area.Size())};
        case Along::Radius: return {0, std::max(reach.x, reach.y)};
        case Along::Angle: return {0, 360};
        default: return {area.min[static_cast<int>(along)], area.max[static_cast<int>(along)]};
    }
}

Vec2 Fill::FadeRange(const Bounds& area) const {
    return range.value_or(Span(area));
}

// Lists the measures at which the colour changes, in rising order. A fade of three colours over 0
// to 6 gives 0, 3 and 6; a fade by radius gets two more levels between neighbouring colours. A
// fade of one colour has no steps and so no levels.
std::vector<float> Fill::Levels(const Bounds& area) const {
    std::vector<float> levels;
    if (kind == Kind::Fade || widths.empty()) {
        const Vec2 ends = FadeRange(area);
        const std::size_t perFade = along == Along::Radius ? 3 : 1;
        const std::size_t steps = kind == Kind::Fade ? (colors.size() - 1) * perFade : colors.size();
        for (std::size_t i = 0; i <= steps && steps > 0; ++i)
            levels.push_back(glm::mix(ends.x, ends.y, static_cast<float>(i) / static_cast<float>(steps)));
        return levels;
    }
    Vec2 span = Span(area);
    // A tube may wind about for much further than its extent.
    if (along == Along::Length) span.y *= 4;
    const float period = std::accumulate(widths.begin(), widths.end(), 0.0f);
    // Starts at a whole period at or below the span, since StripeAt counts periods from zero too.
    // Widths 1 and 2 over -4 to 4 start at -6 and go on with -5, -3, -2, 0, 1 and 3.
    float level = std::floor(span.x / period) * period;
    for (int i = 0; i < mostBands && level < span.y; level += Cycle(widths, i++)) levels.push_back(level);
    return levels;
}

std::vector<float> Fill::Borders(int axis, const Bounds& area) const {
    // Length, radius and angle match no axis here; Divide handles them itself.
    if (kind == Kind::Fade || kind == Kind::Stripes)
        return axis == static_cast<int>(along) ? Levels(area) : std::vector<float>();
    if (kind == Kind::Plain || axis == Hub(area)) return {};

    Vec3 unit(0);
    unit[axis] = 1;
    // Sends a unit vector through AcrossAxis to learn which of the two tile coordinates this axis
    // becomes.
    const int side = AcrossAxis(unit, Hub(area)).x > 0 ? 0 : 1;
    // Every second row of planks is shifted by half a length, so cuts at each half length serve
    // both kinds of row: planks of 4 by 1 are cut every 2 along their length.
    const bool staggered = kind == Kind::Planks && side == (tileSize.x > tileSize.y ? 0 : 1);
    const float step = tileSize[side] / (staggered ? 2.0f : 1.0f);
    std::vector<float> borders;
    for (int i = FloorToInt(area.min[axis] / step); borders.size() < mostBands; ++i) {
        const float border = static_cast<float>(i) * step;
        if (border - lineWidth > area.max[axis]) break;
        // A line is centred on its border, so it needs a cut on either side.
        borders.push_back(border - lineWidth / 2);
        if (lineWidth > 0) borders.push_back(border + lineWidth / 2);
    }
    return borders;
}

void Fill::Divide(Surface& surface, const Bounds& area, const Detail& detail) const {
    for (int axis = 0; axis < 3; ++axis)
        surface.Slice([axis](const Surface::Point& point) { return point.position[axis]; },
                      Borders(axis, area));
    if (along == Along::Length) surface.Slice(&Surface::Point::along, Levels(area));
    if (along != Along::Radius && along != Along::Angle) return;

    for (const float level : Levels(area)) {
        if (along == Along::Angle) {
            // A point at angle a lies along (sin a, cos a), so its product with this normal is
            // proportional to sin(a - level) and vanishes on the level's line through the hub.
            const Vec2 normal(std::cos(Radians(level)), -std::sin(Radians(level)));
            const int hub = Hub(area);
            surface.Slice(
                [&](const Surface::Point& at) { return glm::dot(AcrossAxis(at.position, hub), normal); },
                {0});
        } else if (level > 0 && level < Span(area).y * 0.999f) {
            const float tolerance = detail.Tolerance(level * 2) * (kind == Kind::Fade ? 2.0f : 0.6f);
            surface.Cut([&](const Surface::Point& at) { return Measure(at, area) - level; }, tolerance);
        }
    }
}

Vec4 Fill::StripeAt(float measure, const Bounds& area) const {
    if (widths.empty()) {
        const Vec2 ends = FadeRange(area);
        const float place = InverseLerp(ends.x, ends.y, measure) * static_cast<float>(colors.size());
        // The far end gives a place equal to the count, which is held to the last colour.
        return colors[std::min(static_cast<std::size_t>(place), colors.size() - 1)];
    }
    const float period = std::accumulate(widths.begin(), widths.end(), 0.0f);
    const int repeat = FloorToInt(measure / period);
    float left = measure - static_cast<float>(repeat) * period;
    int band = 0;
    while (left > Cycle(widths, band)) left -= Cycle(widths, band++);
    // Colours run on across periods rather than restarting, so two widths with three colours give
    // the second period colours 2 and 0. For widths 1 and 2, a measure of -4.5 lies in repeat -2
    // with 1.5 left, hence band 1 and index -3.
    return Cycle(colors, repeat * static_cast<int>(widths.size()) + band);
}

Vec4 Fill::TileAt(Vec3 position, const Bounds& area) const {
    Vec2 place = AcrossAxis(position, Hub(area)) / tileSize;
    const int lengthwise = tileSize.x > tileSize.y ? 0 : 1;
    // Shifts odd rows by half a tile, in step with the half-length cuts in Borders.
    if (kind == Kind::Planks && FloorToInt(place[1 - lengthwise]) % 2 != 0) place[lengthwise] += 0.5f;
    // Distance to the nearest tile edge, turned back from tiles into the units of `lineWidth`.
    const Vec2 fromLine = glm::abs(place - glm::round(place)) * tileSize;
    if (std::min(fromLine.x, fromLine.y) < lineWidth / 2) return lineColor;

    const int column = FloorToInt(place.x);
    const int row = FloorToInt(place.y);
    const int shuffle =
        kind == Kind::Planks ? (column * column * 7 + row * row * 3 + column * row * 5) / 4 : 0;
    return Cycle(colors, column + row + shuffle);
}

Vec4 Fill::ColorAt(const Surface::Point& corner, const Surface::Point& middle, const Bounds& area) const {
    // Also keeps a fade of one colour away from the `size() - 2` below, which would wrap round.
    if (colors.size() == 1 && lineWidth == 0) return colors.front();
    // Stripes and tiles ask at the middle, so that a face has one colour throughout; a corner lies
    // right on the border, where either side could win. A fade asks at the corner instead.
    if (kind == Kind::Stripes) return StripeAt(Measure(middle, area), area);
    if (kind != Kind::Fade) return TileAt(middle.position, area);

    const Vec2 ends = FadeRange(area);
    const float place =
        InverseLerp(ends.x, ends.y, Measure(corner, area)) * static_cast<float>(colors.size() - 1);
    // Stops at the last pair, so that the end of a three-colour fade, at place 2, mixes colours 1
    // and 2 fully towards the latter.
    const std::size_t stop = std::min(static_cast<std::size_t>(place), colors.size() - 2);
    return glm::mix(colors[stop], colors[stop + 1], place - static_cast<float>(stop));
}

// On a tie z wins over the others, and y over x, so a cube gives z.
int ThinnestAxis(const Bounds& area) {
    const Vec3 size = area.Size();
    if (size.z <= std::min(size.x, size.y)) return 2;
    return size.y <= size.x ? 1 : 0;
}

Vec2 AcrossAxis(Vec3 point, int axis) {
    return {axis == 0 ? point.z : point.x, axis == 1 ? point.z : point.y};
}

int ReadAxis(const Node& node, int fallback) {
    static constexpr std::array<std::string_view, 3> names{"x", "y", "z"};
    return node ? node.AsChoice(names) : fallback;
}

}  // namespace engine::modeling
