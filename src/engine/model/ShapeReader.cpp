/*
 * Builds shapes and distortions from the nodes that describe them. ShapeKinds is a table that
 * pairs the name of a kind with its options and a reader; a reader checks the size, derives
 * defaults for the options from it, so that they grow with the shape, and constructs the Shape.
 * Related kinds meet in shared helpers: cylinders and capsules become blocks, cones and open
 * lathes go through MakeSolidLathe, flat figures through MakeSlab, and tubes and arcs through
 * SetRadii and then MakeTube. ReadWarps is separate from the table and returns functions that move
 * single points.
 */
#include "engine/model/ShapeReader.h"

#include <fmt/format.h>

#include "engine/model/Curve.h"
#include "engine/model/Lathe.h"
#include "engine/model/Panel.h"
#include "engine/model/Sheet.h"
#include "engine/model/Slab.h"
#include "engine/model/Tube.h"

namespace engine::modeling {
namespace {

using ShapePointer = std::shared_ptr<const Shape>;
using Controls = std::vector<Outline::Control>;

// Fails on `node` if one component is zero or less, and otherwise hands the sizes back so that the
// check can wrap an expression. It needs a vector, which is why readers of a single number pass a
// Vec2 of it.
template <class Vector>
Vector Positive(const Node& node, Vector sizes) {
    if (glm::any(glm::lessThanEqual(sizes, Vector(0)))) node.Fail("sizes must be above zero");
    return sizes;
}

/// A list of exactly the numbers that `names` describes.
Vec3 ReadNumbers(const Node& node, std::size_t count, std::string_view names) {
    // The count is checked before the conversion; callers that ask for 2 numbers drop the third
    // component.
    if (node.Items().size() != count) node.Fail(fmt::format("expected [{}]", names));
    return node.AsVec3();
}

/// The point at `share` of the way through a list, eased so that a tube's width changes smoothly.
float Sample(const std::vector<Vec4>& curve, float share) {
    const float place = share * static_cast<float>(curve.size() - 1);
    // The index stops one short of the last point so that a share of 1 still has a right
    // neighbour: with 5 points, place 4 becomes index 3 with a weight of 1. The curve needs at
    // least two points.
    const std::size_t index = std::min(static_cast<std::size_t>(place), curve.size() - 2);
    return glm::mix(curve[index].x, curve[index + 1].x, place - static_cast<float>(index));
}

// The limits are nested so that both clamps have a valid range: `round` is at most half the
// shortest side, which is never more than half of x or z, the upper limit of `corner`. Sides of 2,
// 1 and 4 give a default of 0.2 for both, and `corner` may grow to 1.
ShapePointer ReadBox(const Node& size, const Node& node) {
    const Vec3 sides = Positive(size, size.AsVec3());
    const float shortest = std::min({sides.x, sides.y, sides.z});
    const float round = std::clamp(node["round"].AsFloat(shortest * 0.2f), shortest * 0.01f, shortest / 2);
    const float corner = std::clamp(node["corner"].AsFloat(round), round, std::min(sides.x, sides.z) / 2);
    return std::make_shared<Block>(sides, corner, round);
}

ShapePointer ReadBall(const Node& size, const Node&) {
    return std::make_shared<Ball>(Positive(size, size.AsVec3()));
}

// A cylinder is a block whose corner radius equals its own radius. `stretch` widens the block but
// not the corner: radius 0.5 and height 2 with a stretch of [1, 0] give a block of 2 by 2 by 1.
// The default edge radius is a share of the radius or of half the height, whichever is less; here
// that is 0.15 for a roundness of 0.3.
ShapePointer MakeCylinder(const Node& size, const Node& node, float roundness) {
    const Vec2 measures = Positive(size, Vec2(ReadNumbers(size, 2, "radius, height")));
    const Vec2 width = node["stretch"].AsVec2(Vec2(0)) + measures.x * 2;
    const float round = node["round"].AsFloat(std::min(measures.x, measures.y / 2) * roundness);
    return std::make_shared<Block>(Vec3(width.x, measures.y, width.y), measures.x, round);
}

ShapePointer ReadCylinder(const Node& size, const Node& node) {
    return MakeCylinder(size, node, 0.3f);
}

// A roundness of 1 lets the edges use up the whole radius, so that the ends of a tall capsule
// become half balls.
ShapePointer ReadCapsule(const Node& size, const Node& node) {
    return MakeCylinder(size, node, 1);
}

/// Turns the right half of a solid section about the axis. Ends that are off the axis get a flat lid.
ShapePointer MakeSolidLathe(Controls half, const Node& node) {
    // An end off the axis is where the flat lid begins, so smoothing is switched off to keep that
    // corner.
    for (Outline::Control* end : {&half.front(), &half.back()})
        if (end->position.x > 0) end->smooth = false;
    // Walks back from the last point and appends mirror images, which closes the section: (0.5,
    // -1), (0.3, 1) is followed by (-0.3, 1), (-0.5, -1). The index starts at the old size, so the
    // added points are not visited.
    for (std::size_t i = half.size(); i-- > 0;) {
        Outline::Control mirrored = half[i];
        mirrored.position.x *= -1;
        // A point on the axis is its own mirror image and would otherwise appear twice.
        if (mirrored.position.x < 0) half.push_back(mirrored);
    }
    // Happens, for example, when both points of a two-point section lie on the axis and nothing
    // was mirrored.
    if (half.size() < 3) node.Fail("this has no width");
    return std::make_shared<Lathe>(Outline(half), node["stretch"].AsVec2(Vec2(0)));
}

ShapePointer ReadCone(const Node& size, const Node& node) {
    const Vec3 measures = ReadNumbers(size, 3, "bottom radius, top radius, height");
    // Just the larger radius has to be above zero, so that the other may be 0 and end in a tip.
    const Vec2 largest = Positive(size, Vec2(std::max(measures.x, measures.y), measures.z));
    const float round = node["round"].AsFloat(std::min(largest.x, largest.y) * 0.12f);
    return MakeSolidLathe({{{measures.x, -measures.z / 2}, round}, {{measures.y, measures.z / 2}, round}},
                          node);
}

/// Points are [x, y], or [x, y, radius] for a corner with a rounding of its own.
Controls ReadControls(const Node& list, const Node& node, std::size_t fewest) {
    if (list.Items().size() < fewest) list.Fail(fmt::format("expected at least {} points", fewest));
    Controls controls;
    Bounds extent = NoBounds();
    for (const Node& item : list.Items()) {
        if (!item.IsList()) item.Fail("expected a point such as [0.5, 1]");
        const Vec3 values = item.AsVec3();
        // Two equal neighbours would make an edge without length or direction.
        if (!controls.empty() && controls.back().position == Vec2(values))
            item.Fail("this point is given twice");
        const bool isOwn = item.Items().size() == 3;
        // A radius of -1 marks a corner that waits for the default, which depends on the extent of
        // all points and is filled in after the loop. A corner with its own radius is not
        // smoothed.
        controls.push_back({Vec2(values), isOwn ? values.z : -1, !isOwn && node["smooth"].AsBool(false)});
        Grow(extent, Vec3(Vec2(values), 0));
    }
    // Accepts lists that repeat the first point to close the figure, as long as enough points
    // remain without it.
    if (controls.size() > fewest && controls.back().position == controls.front().position)
        controls.pop_back();
    for (Outline::Control& control : controls)
        if (control.round < 0) control.round = node["round"].AsFloat(LongestSide(extent) * 0.04f);
    return controls;
}

ShapePointer ReadLathe(const Node& size, const Node& node) {
    const bool closed = node["closed"].AsBool(false);
    const Controls controls = ReadControls(size, node, closed ? 3 : 2);
    for (const Outline::Control& control : controls) {
        // Ends are recognised by address, not by value, so the loop must go over references into
        // `controls`.
        const bool isEnd = !closed && (&control == &controls.front() || &control == &controls.back());
        if (control.position.x < 0 || (control.position.x == 0 && !isEnd))
            size.Fail("a radius must be above zero; only the two ends of an open lathe may be on the axis");
    }
    // An open section is mirrored and filled up to the axis; a closed one stays clear of the axis
    // and is turned as it is, which leaves a hole.
    if (!closed) return MakeSolidLathe(controls, node);
    return std::make_shared<Lathe>(Outline(controls), node["stretch"].AsVec2(Vec2(0)));
}

/// A lathe turned to face +z.
class Upright : public Lathe {
public:
    using Lathe::Lathe;

    Bounds Extent() const override { return Lathe::Extent().Transformed(swap); }
    // Exchanging y and z twice changes nothing, so the same matrix leads into the space of the
    // lathe and back out.
    float Distance(Vec3 point) const override { return Lathe::Distance(TransformPoint(swap, point)); }
    Surface Mesh(const Detail& detail, const Fill& fill) const override {
        Surface surface = Lathe::Mesh(detail, fill);
        surface.Transform(swap);
        return surface;
    }

private:
    // The numbers are columns: y goes to z and z to y, while x stays.
    Mat4 swap{glm::mat3(1, 0, 0, 0, 0, 1, 0, 1, 0)};
};

// A frame is a lathe with a rectangular section, pulled apart by a stretch. The border stays below
// 95% of the half side and the corner above 102% of the border, so the inner edge keeps off the
// axis. Sides of 2, 3 and 0.2 give a border of 0.2, a corner of 0.26 and a stretch of 1.48 by
// 2.48; twice the corner plus the stretch is again 2 by 3.
ShapePointer ReadFrame(const Node& size, const Node& node) {
    const Vec3 sides = Positive(size, ReadNumbers(size, 3, "width, height, depth"));
    const float half = std::min(sides.x, sides.y) / 2;
    const float border = std::min(node["border"].AsFloat(half * 0.2f), half * 0.95f);
    const float corner = std::clamp(node["corner"].AsFloat(border * 1.3f), border * 1.02f, half);
    const float round = node["round"].AsFloat(std::min(border, sides.z) * 0.35f);
    const float top = sides.z / 2;
    const Controls section{{{corner, -top}, round},
                           {{corner, top}, round},
                           {{corner - border, top}, round},
                           {{corner - border, -top}, round}};
    return std::make_shared<Upright>(Outline(section), Vec2(sides) - corner * 2);
}

ShapePointer MakeTube(std::vector<Vec4> path, const Node& node, bool closed, Vec3 flatSide) {
    // The order matters: index 0 is what MakeTube turns into rounded ends, which are also the
    // default.
    static constexpr std::array<std::string_view, 2> ends{"round", "flat"};
    const float flatten = node["flatten"].AsFloat(1);
    if (flatten <= 0) node.Fail("flatten must be above zero");
    return std::make_shared<Tube>(Tube::Definition{std::move(path), flatten, node["facing"].AsVec3(flatSide),
                                                   closed,
                                                   !node["ends"] || node["ends"].AsChoice(ends) == 0});
}

/// Gives each sample of a path its radius: one number, or a list that is spread evenly along the path.
void SetRadii(std::vector<Vec4>& path, const Node& radii) {
    std::vector<Knot> knots;
    for (const Node& radius : radii.Items()) knots.push_back({Vec4(radius.AsFloat(), 0, 0, 0)});
    // Single radii may be zero, so that a tube can end in a point, but not all of them.
    if (std::ranges::none_of(knots, [](const Knot& knot) { return knot.value.x > 0; }))
        radii.Fail("a radius must be above zero");
    // Both the curve and Sample need two knots, so a lone radius is used for both ends.
    if (knots.size() == 1) knots.push_back(knots.front());
    // The radius travels in x, and y merely keeps the knots apart, since equal radii would
    // otherwise fall on one spot. Radii of 0.1 and 0.3 give a spacing of 3.
    const float spacing =
        std::ranges::max(knots, {}, [](const Knot& knot) { return knot.value.x; }).value.x * 10;
    for (std::size_t i = 0; i < knots.size(); ++i) knots[i].value.y = static_cast<float>(i) * spacing;
    const std::vector<Vec4> curve = TraceCurve(knots, false);
    // Radii are spread by sample number, so the path must have at least two samples.
    for (std::size_t i = 0; i < path.size(); ++i)
        path[i].w = Sample(curve, static_cast<float>(i) / static_cast<float>(path.size() - 1));
}

ShapePointer ReadTube(const Node& size, const Node& node) {
    std::vector<Knot> knots;
    for (const Node& item : size.Items()) {
        if (!item.IsList()) item.Fail("expected a point such as [0, 1, 0]");
        knots.push_back({Vec4(item.AsVec3(), 0)});
    }
    if (knots.size() < 2) size.Fail("expected at least 2 points");
    const bool closed = node["closed"].AsBool(false);
    // The fourth component is 0 up to here; SetRadii then writes the radius into it, so it has to
    // run before MakeTube takes the path.
    std::vector<Vec4> path = TraceCurve(knots, closed);
    SetRadii(path, node.Required("radius"));
    return MakeTube(std::move(path), node, closed, {0, 0, 1});
}

ShapePointer ReadTorus(const Node& size, const Node& node) {
    const Vec2 radii = Positive(size, Vec2(ReadNumbers(size, 2, "ring radius, tube radius")));
    // The width of the section is capped at 99% of the ring radius so that it does not reach the
    // axis; the height is not capped. `flatten` scales the height.
    const Vec2 half(std::min(radii.y, radii.x * 0.99f), radii.y * node["flatten"].AsFloat(1));
    Controls section;
    // Twelve smooth points, 30 degrees apart, stand for the circle. A ring of 1 with a tube of
    // 0.25 gives a section from 0.75 to 1.25.
    for (int i = 0; i < 12; ++i) {
        const float angle = Radians(static_cast<float>(i) * 30);
        section.push_back({Vec2(radii.x, 0) + half * Vec2(std::cos(angle), std::sin(angle)), 0, true});
    }
    return std::make_shared<Lathe>(Outline(section), node["stretch"].AsVec2(Vec2(0)));
}

ShapePointer ReadArc(const Node& size, const Node& node) {
    constexpr int steps = 96;
    const Vec3 measures = ReadNumbers(size, 3, "radius, from angle, to angle");
    std::vector<Vec4> path;
    for (int i = 0; i <= steps; ++i) {
        // Angle 0 points up and growing angles lead towards +x: [1, 0, 90] runs from (0, 1) to (1,
        // 0). The loop includes both ends, which makes 97 samples.
        const float angle = Radians(Lerp(measures.y, measures.z, static_cast<float>(i) / steps));
        path.emplace_back(std::sin(angle) * measures.x, std::cos(angle) * measures.x, 0, 0);
    }
    SetRadii(path, node.Required("radius"));
    return MakeTube(std::move(path), node, std::abs(measures.z - measures.y) >= 360, {0, 0, 1});
}

ShapePointer MakeSlab(Outline outline, const Node& node) {
    // `puff` takes the place of `depth` when it is given, and its presence is passed on as a flag
    // as well.
    const float depth = node["puff"].AsFloat(node["depth"].AsFloat(0));
    // The default bevel follows the thickness but is held back on small outlines: a depth of 0.2
    // on a figure 2 wide gives 0.06, the lesser of 0.06 and 0.1.
    const float usual = std::min(depth * 0.3f, LongestSide(outline.Extent()) * 0.05f);
    const float bevel = std::clamp(node["bevel"].AsFloat(usual), depth * 0.01f, depth / 2);
    return std::make_shared<Slab>(std::move(outline), Slab::Definition{depth, bevel, node.Has("puff")});
}

ShapePointer ReadOutline(const Node& size, const Node& node) {
    return MakeSlab(Outline(ReadControls(size, node, 3)), node);
}

ShapePointer ReadDisc(const Node& size, const Node& node) {
    return MakeSlab(Outline::Ellipse(Positive(size, size.AsVec2())), node);
}

ShapePointer ReadRect(const Node& size, const Node& node) {
    const Vec2 sides = Positive(size, size.AsVec2());
    return MakeSlab(Outline::Rectangle(sides, node["round"].AsFloat(std::min(sides.x, sides.y) * 0.15f)),
                    node);
}

ShapePointer ReadStar(const Node& size, const Node& node) {
    const float radius = Positive(size, Vec2(size.AsFloat())).x;
    const int points = std::max(node["points"].AsInt(5), 3);
    return MakeSlab(Outline::Star(points, radius, radius * node["inner"].AsFloat(0.52f),
                                  node["round"].AsFloat(radius * 0.11f)),
                    node);
}

ShapePointer ReadPolygon(const Node& size, const Node& node) {
    const Vec2 measures = Positive(size, Vec2(ReadNumbers(size, 2, "sides, radius")));
    // The number of sides arrives among the measures as a float, so it is rounded, and raised to 3
    // if lower.
    const int sides = std::max(RoundToInt(measures.x), 3);
    return MakeSlab(Outline::Star(sides, measures.y, 0, node["round"].AsFloat(measures.y * 0.12f)), node);
}

ShapePointer ReadHeart(const Node& size, const Node& node) {
    return MakeSlab(Outline::Heart(Positive(size, Vec2(size.AsFloat())).x), node);
}

ShapePointer ReadWall(const Node& size, const Node&) {
    return std::make_shared<Panel>(Positive(size, size.AsVec2()), 2);
}

ShapePointer ReadFloor(const Node& size, const Node&) {
    return std::make_shared<Panel>(Positive(size, size.AsVec2()), 1);
}

ShapePointer ReadSheet(const Node& size, const Node& node) {
    Sheet::Definition sheet;
    sheet.size = Positive(size, size.AsVec2());
    sheet.pleats = node["pleats"].AsFloat(0);
    // By default a pleat is 35% as deep as it is wide: 8 pleats on a width of 2 give 0.0875.
    // Without pleats the division is skipped.
    sheet.depth = node["depth"].AsFloat(sheet.pleats > 0 ? sheet.size.x / sheet.pleats * 0.35f : 0);
    if (const Node& gathers = node["gather"]) {
        if (gathers.Items().size() < 2)
            gathers.Fail("expected widths from top to bottom, such as [1, 0.4, 0.6]");
        // The definition starts out with two gathers of its own, which must go before the given
        // ones are added.
        sheet.gathers.clear();
        // `towards` picks the edge that stays in place. On a width of 2, a gather of 0.4 leaves
        // 0.8; with `towards` at 1 it shifts by 0.6, so the right edge remains at 1. A value of 0
        // gathers to the middle.
        for (const Node& gather : gathers.Items())
            sheet.gathers.emplace_back(
                gather.AsFloat(), (1 - gather.AsFloat()) * sheet.size.x / 2 * node["towards"].AsFloat(0));
    }
    return std::make_shared<Sheet>(sheet);
}

/// Rolls `point` up along one axis, so that its ends move towards -z for a positive curvature.
Vec3 Roll(Vec3 point, int axis, float start, float curvature) {
    // The curvature must not be zero; ReadWarps leaves the warp out in that case. Lengths at z = 0
    // are kept, because the distance from `start` becomes arc length: a distance of 1 at a quarter
    // turn per unit ends up 0.64 along the axis and 0.64 towards -z.
    const float radius = 1 / curvature;
    const float angle = (point[axis] - start) * curvature;
    point[axis] = start + (radius + point.z) * std::sin(angle);
    point.z = (radius + point.z) * std::cos(angle) - radius;
    return point;
}

/// Smooth bumps between -1 and 1, about one to a unit.
float Bumps(Vec3 at) {
    at *= pi;
    // The inner sines shift each wave by another axis, which breaks up straight rows. Dividing the
    // three by 3 keeps the sum within -1 and 1.
    return (std::sin(at.x * 1.7f + std::sin(at.y * 1.3f + 1) * 2) +
            std::sin(at.y * 1.9f + std::sin(at.z * 1.1f + 2) * 2) +
            std::sin(at.z * 1.5f + std::sin(at.x * 1.2f + 3) * 2)) /
           3;
}

/// Grooves that run up the shape, as on a pumpkin.
std::function<Vec3(Vec3)> Ridges(const Node& ridges) {
    return [values = ReadNumbers(ridges, 2, "count, depth as a share of the radius")](Vec3 point) {
        // Runs from 0 on a crest to 1 in a groove. Squaring it below keeps the crests broad and
        // the grooves narrow: a count of 8 puts a groove every 45 degrees, and a depth of 0.2
        // leaves 80% of the radius at its bottom.
        const float groove = (1 - std::cos(std::atan2(point.x, point.z) * values.x)) / 2;
        const float factor = 1 - values.y * groove * groove;
        return point * Vec3(factor, 1, factor);
    };
}

/// Soft bumps all over, pushed out from the middle of `extent`.
std::function<Vec3(Vec3)> Lumps(float amount, const Bounds& extent) {
    return [amount, extent](Vec3 point) {
        const Vec3 offset = point - extent.Center();
        // Dividing by the longest side makes the number of bumps independent of the scale, and
        // adding the size gives shapes of different sizes different patterns. The push grows with
        // the distance from the middle, so an amount of 0.1 moves a point by at most 10% of it.
        return point + offset * (amount * Bumps(offset / LongestSide(extent) * 2.2f + extent.Size()));
    };
}

}  // namespace

std::span<const ShapeKind> ShapeKinds() {
    // Built once and kept for the rest of the program, so that the returned span stays valid.
    static const std::vector<ShapeKind> kinds{
        {"box", {"round", "corner"}, ReadBox},
        {"ball", {}, ReadBall},
        {"cylinder", {"round", "stretch"}, ReadCylinder},
        {"capsule", {"stretch"}, ReadCapsule},
        {"cone", {"round", "stretch"}, ReadCone},
        {"torus", {"flatten", "stretch"}, ReadTorus},
        {"lathe", {"round", "smooth", "closed", "stretch"}, ReadLathe},
        {"frame", {"border", "corner", "round"}, ReadFrame},
        {"tube", {"radius", "flatten", "facing", "ends", "closed"}, ReadTube},
        {"arc", {"radius", "flatten", "facing", "ends"}, ReadArc},
        {"outline", {"depth", "bevel", "puff", "round", "smooth"}, ReadOutline},
        {"disc", {"depth", "bevel", "puff"}, ReadDisc},
        {"rect", {"depth", "bevel", "puff", "round"}, ReadRect},
        {"star", {"depth", "bevel", "puff", "round", "points", "inner"}, ReadStar},
        {"polygon", {"depth", "bevel", "puff", "round"}, ReadPolygon},
        {"heart", {"depth", "bevel", "puff"}, ReadHeart},
        {"wall", {}, ReadWall},
        {"floor", {}, ReadFloor},
        {"sheet", {"pleats", "depth", "gather", "towards"}, ReadSheet},
    };
    return kinds;
}

std::vector<std::function<Vec3(Vec3)>> ReadWarps(const Node& node, const Bounds& extent) {
    std::vector<std::function<Vec3(Vec3)>> warps;
    // 0 at the bottom of the extent and 1 at the top; the small addend prevents a division by zero
    // for flat shapes. Warps measure against the extent passed in, not against the result of
    // earlier warps, and hold copies of what they need, so they can outlive the node.
    const auto height = [extent](Vec3 point) { return (point.y - extent.min.y) / (extent.Size().y + 1e-9f); };
    if (const Node& ridges = node["ridges"]) warps.emplace_back(Ridges(ridges));
    if (node["lumps"]) warps.emplace_back(Lumps(node["lumps"].AsFloat(), extent));
    if (node["taper"]) {
        warps.emplace_back([top = node["taper"].AsVec2(), height](Vec3 point) {
            // The bottom keeps its width and the top is scaled by the given factors: a top of [0,
            // 0] leaves half the width at half the height.
            const Vec2 factor = glm::mix(Vec2(1), top, height(point));
            return point * Vec3(factor.x, 1, factor.y);
        });
    }
    if (node["twist"]) {
        warps.emplace_back([degrees = node["twist"].AsFloat(), height](Vec3 point) {
            return AngleAxis(degrees * height(point), {0, 1, 0}) * point;
        });
    }
    // Rolls up from the bottom, and the minus sign makes the top move towards +z. Angle over
    // height is the curvature, so the top has turned by the full angle.
    if (const float curl = Radians(node["curl"].AsFloat(0)); curl != 0)
        warps.emplace_back([=](Vec3 point) { return Roll(point, 1, extent.min.y, -curl / extent.Size().y); });
    // Rolls both ways from x = 0, so on a centred shape a bend of 90 turns the two ends by 45
    // degrees each.
    if (const float bend = Radians(node["bend"].AsFloat(0)); bend != 0)
        warps.emplace_back([=](Vec3 point) { return Roll(point, 0, 0, bend / extent.Size().x); });
    return warps;
}

}  // namespace engine::modeling
