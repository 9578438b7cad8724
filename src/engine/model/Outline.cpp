/*
 * Builds closed 2D outlines from a few control points, then traces and measures them. The
 * constructor lets FillIn turn smooth stretches into points and put the path in anticlockwise
 * order, and AddCorner rounds the hard corners. Trace and TraceHalf thin out the dense samples
 * that result, and Distance walks a coarse copy of them. The order matters throughout, because
 * RightOf gives an outward normal only on an anticlockwise path.
 */
#include "engine/model/Outline.h"

#include <algorithm>
#include <cmath>

#include "engine/model/Curve.h"
#include "engine/model/Detail.h"
#include "engine/model/Surface.h"

namespace engine::modeling {
namespace {

using Points = std::vector<Outline::Point>;

/// How far normals may stray from an even turn between two points; this keeps small corners round.
constexpr float normalTolerance = 0.14f;

// Positive when b points to the left of a, which is an outward corner on an anticlockwise path.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Direction(Vec2 vector) {
    return DirectionOr(Vec3(vector, 0), Vec3(1, 0, 0));
}

Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

/// Adds the arc that rounds a corner. It takes at most half of each side, so neighbours never overlap.
void AddCorner(Vec2 previous, const Outline::Control& corner, Vec2 next, Points& out) {
    constexpr int arcSteps = 16;
    const Vec2 in = Direction(corner.position - previous);
    const Vec2 onward = Direction(next - corner.position);
    const float turn = std::atan2(Cross(in, onward), glm::dot(in, onward));
    // A nearly straight corner needs no arc, and its slope near zero would make the division below
    // blow up.
    if (std::abs(turn) < 0.01f) return out.push_back({corner.position, RightOf(in)});

    const float room =
        std::min(glm::distance(previous, corner.position), glm::distance(next, corner.position));
    const float slope = std::tan(turn / 2);
    // The clamp works on the length that the arc takes from each side, and dividing by the slope
    // turns it into a radius. For a square corner the slope is 1, so a rounding of 0.2 gives a
    // radius of 0.2. Even a sharp corner keeps a tiny arc, over which its normal can turn. At an
    // inward corner the radius is negative, which puts the centre outside while the normals still
    // point outwards.
    const float radius = std::clamp(corner.round * std::abs(slope), room * 0.002f, room * 0.5f) / slope;
    const Vec2 center = corner.position - in * (radius * slope) - RightOf(in) * radius;
    const float start = std::atan2(-in.x, in.y);
    for (int step = 0; step <= arcSteps; ++step) {
        const float angle = start + turn * static_cast<float>(step) / arcSteps;
        const Vec2 normal(std::cos(angle), std::sin(angle));
        out.push_back({center + normal * radius, normal});
    }
}

/// The controls with the smooth stretches between them filled in, anticlockwise.
std::vector<Outline::Control> FillIn(std::span<const Outline::Control> controls) {
    std::vector<Knot> knots;
    for (const auto& control : controls) knots.push_back({Vec4(control.position, 0, 0), !control.smooth});
    const std::vector<Vec4> curve = TraceCurve(knots, true);
    // Relies on TraceCurve giving every span the same number of points, the first of them on the
    // control itself.
    const std::size_t perSpan = curve.size() / controls.size();

    std::vector<Outline::Control> filled;
    float area = 0;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const Outline::Control& from = controls[i / perSpan];
        const Outline::Control& to = controls[(i / perSpan + 1) % controls.size()];
        const Vec2 here(curve[i]);
        // Points close to a hard corner would become its neighbours and leave its arc too little
        // room.
        const auto crowds = [&](const Outline::Control& end) {
            return !end.smooth && glm::distance(here, end.position) < end.round * 2;
        };
        if (i % perSpan == 0)
            filled.push_back(from);
        else if ((from.smooth || to.smooth) && !crowds(from) && !crowds(to))
            filled.push_back({here, 0, true});
        // Sums up twice the signed area. Only its sign is used: a negative one means that the
        // controls ran clockwise.
        area += Cross(here, Vec2(curve[(i + 1) % curve.size()]));
    }
    if (area < 0) std::ranges::reverse(filled);
    return filled;
}

Outline::Point Mix(const Outline::Point& a, const Outline::Point& b, float t) {
    return {glm::mix(a.position, b.position, t), Direction(glm::mix(a.normal, b.normal, t))};
}

Points Resample(const Points& dense, float tolerance, float spacing) {
    std::vector<Vec4> samples;
    std::vector<float> distances;
    for (const auto& [position, normal] : dense) {
        distances.push_back(
            samples.empty() ? 0 : distances.back() + glm::distance(Vec2(samples.back()), position));
        // Normals are scaled so that one tolerance serves both: a normal that strays by 0.14
        // weighs as much as a position that strays by the whole tolerance.
        samples.emplace_back(position, normal * (tolerance / normalTolerance));
    }
    Points result{dense.front()};
    for (const std::size_t index : SimplifyCurve(samples, distances, tolerance)) {
        const Outline::Point from = result.back();
        const float length = glm::distance(from.position, dense[index].position);
        // Skips repeated points, the first one among them. Distance divides by the squared length
        // of an edge and relies on there being none of length zero.
        if (length == 0) continue;
        // Long stretches are split evenly: a length of 1 with a spacing of 0.3 gives 3 steps.
        // Short ones still get one step, so no kept point is lost.
        const float steps = std::max(1.0f, std::round(length / spacing));
        for (int step = 1; step <= static_cast<int>(steps); ++step)
            result.push_back(Mix(from, dense[index], static_cast<float>(step) / steps));
    }
    return result;
}

}  // namespace

Outline::Outline(std::span<const Control> controls) : extent(NoBounds()) {
    const std::vector<Control> filled = FillIn(controls);
    for (std::size_t i = 0; i < filled.size(); ++i) {
        const Vec2 previous = filled[(i + filled.size() - 1) % filled.size()].position;
        const Vec2 here = filled[i].position;
        const Vec2 next = filled[(i + 1) % filled.size()].position;
        if (filled[i].smooth)
            samples.push_back({here, RightOf(Direction(next - previous))});
        else
            AddCorner(previous, filled[i], next, samples);
    }
    // The first point is repeated to close the loop, so walkers can take pairs without wrapping
    // round; TraceHalf takes it off again.
    samples.push_back(samples.front());
    for (const Point& sample : samples) Grow(extent, Vec3(sample.position, 0));
    // Needs the finished extent. A spacing as long as the extent avoids splitting straight sides,
    // which would only slow Distance down.
    coarse = Trace(LongestSide(extent) * 0.001f, LongestSide(extent));
}

Outline Outline::Ellipse(Vec2 radii) {
    constexpr int count = 16;
    std::vector<Control> controls;
    for (int i = 0; i < count; ++i) {
        const float angle = fullTurn * static_cast<float>(i) / count;
        controls.push_back({radii * Vec2(std::sin(angle), -std::cos(angle)), 0, true});
    }
    return Outline(controls);
}

Outline Outline::Rectangle(Vec2 size, float round) {
    std::vector<Control> controls;
    for (const Vec2& corner : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)})
        controls.push_back({corner * size / 2.0f, round});
    return Outline(controls);
}

Outline Outline::Star(int points, float outerRadius, float innerRadius, float round) {
    std::vector<Control> controls;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = fullTurn * static_cast<float>(i) / static_cast<float>(points * 2);
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        // With an inner radius of zero the inner controls would all fall on the centre, so they
        // are left out and the outer points form a plain polygon.
        if (radius > 0) controls.push_back({radius * Vec2(std::sin(angle), std::cos(angle)), round});
    }
    return Outline(controls);
}

Outline Outline::Heart(float width) {
    const std::vector<Vec2> side{{0.33f, -0.2f}, {0.5f, 0.15f}, {0.42f, 0.37f}, {0.24f, 0.44f}};
    std::vector<Control> controls{{Vec2(0, -0.46f) * width, 0.05f * width}};
    for (const Vec2& point : side) controls.push_back({point * width, 0, true});
    controls.push_back({Vec2(0, 0.28f) * width, 0.015f * width});
    // The left side mirrors the right one in reverse, so the path carries on down from the notch
    // to the tip.
    for (std::size_t i = side.size(); i-- > 0;) controls.push_back({side[i] * Vec2(-width, width), 0, true});
    return Outline(controls);
}

Points Outline::Trace(float tolerance, float spacing) const {
    return Resample(samples, tolerance, spacing);
}

Points Outline::TraceHalf(float tolerance, float spacing) const {
    const std::size_t count = samples.size() - 1;
    const auto at = [&](std::size_t i) { return samples[i % count]; };
    // The small threshold lets points that miss the axis only by rounding count as lying on it.
    const auto isRight = [&](std::size_t i) { return at(i).position.x > LongestSide(extent) * 1e-5f; };
    const auto onAxis = [&](std::size_t i) {
        // Finds where the edge meets x = 0: from x = -1 to x = 3 the share is -1 / -4 = 0.25.
        // Exactly one end must be on the right, which also keeps the divisor from being zero.
        Point point = Mix(at(i), at(i + 1), at(i).position.x / (at(i).position.x - at(i + 1).position.x));
        point.position.x = 0;
        // An upright normal lets the half meet its mirror image without a crease.
        point.normal = Vec2(0, point.normal.y < 0 ? -1 : 1);
        return point;
    };
    // Looks for the edge that enters the right side. The path is anticlockwise, so the half then
    // runs upwards to where it leaves that side again.
    std::size_t i = 0;
    while (i < count && (isRight(i) || !isRight(i + 1))) ++i;
    Points half{onAxis(i)};
    while (isRight(i + 1)) half.push_back(at(++i));
    half.push_back(onAxis(i));
    return Resample(half, tolerance, spacing);
}

float Outline::Distance(Vec2 point) const {
    float nearest = 1e30f;
    bool inside = false;
    for (std::size_t i = 0; i + 1 < coarse.size(); ++i) {
        const Vec2 edge = coarse[i + 1].position - coarse[i].position;
        const Vec2 offset = point - coarse[i].position;
        const Vec2 gap =
            offset - edge * std::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::dot(gap, gap));
        // Counting an end at exactly the point's height on one side only means that a corner
        // shared by two edges is not crossed twice.
        const bool straddles = (coarse[i].position.y > point.y) != (coarse[i + 1].position.y > point.y);
        // Each edge to the right of the point flips the answer, so an odd number of crossings
        // means inside. At the centre of a 2 by 2 square only the right side counts, and the
        // result is -1.
        if (straddles && (Cross(edge, offset) > 0) == (edge.y > 0)) inside = !inside;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

}  // namespace engine::modeling
