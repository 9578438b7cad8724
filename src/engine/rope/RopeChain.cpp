#include "engine/rope/RopeChain.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr Vec2 gravity{0, -9.81f};
/// The share of its speed that a node keeps from one step to the next.
constexpr float keptSpeed = 0.97f;
constexpr int iterations = 6;
constexpr int settlingSteps = 40;
constexpr float settlingSeconds = 0.05f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float squared = dot(along, along);
    return distance(point, squared > 0 ? Lerp(from, to, dot(point - from, along) / squared) : from);
}

float DistanceBetweenSegments(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const bool cross =
        Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
    if (cross) return 0;
    return std::min({DistanceToSegment(a, c, d), DistanceToSegment(b, c, d), DistanceToSegment(c, a, b),
                     DistanceToSegment(d, a, b)});
}

Vec2 Tethered(Vec2 point, Vec2 post, float reach) {
    const float away = distance(point, post);
    return away > reach ? post + (point - post) * (reach / away) : point;
}

}  // namespace

void RopeChain::Build(Vec2 start, Vec2 end, int nodeCount, float length) {
    const int links = std::max(nodeCount - 1, 1);
    linkLength = length / static_cast<float>(links);
    severedLink.reset();

    // A parabola of about the right length. An upright rope bulges sideways, or it would fold on itself.
    const float span = distance(start, end);
    const float sag = 0.45f * std::sqrt(std::max(length * length - span * span, 0.0f));
    const Vec2 along = Normalized(end - start);
    const Vec2 aside = along.x > 0 ? Vec2(along.y, -along.x) : Vec2(-along.y, along.x);
    nodes.clear();
    for (int index = 0; index <= links; ++index) {
        const float t = static_cast<float>(index) / static_cast<float>(links);
        nodes.push_back(Lerp(start, end, t) + aside * (4 * sag * t * (1 - t)));
    }
    // Evening out the links must not count as speed, or a slack rope would start with a whip.
    for (int count = 0; count < settlingSteps; ++count) {
        nodesBefore = nodes;
        Step(settlingSeconds, start, end);
    }
    nodesBefore = nodes;
}

void RopeChain::Step(float seconds, Vec2 start, Vec2 end) {
    Fall(seconds);
    for (int count = 0; count < iterations; ++count) {
        SolveLinks();
        KeepWithinReach(start, end);
    }
}

std::optional<int> RopeChain::LinkCrossedBy(Vec2 from, Vec2 to, float reach) const {
    for (int link = 0; link + 1 < std::ssize(nodes); ++link) {
        if (DistanceBetweenSegments(from, to, nodes[link], nodes[link + 1]) <= reach) return link;
    }
    return std::nullopt;
}

void RopeChain::Fall(float seconds) {
    const Vec2 drop = gravity * (weight * seconds * seconds);
    for (size_t index = 0; index < nodes.size(); ++index) {
        const Vec2 before = std::exchange(nodesBefore[index], nodes[index]);
        nodes[index] += (nodes[index] - before) * keptSpeed + drop;
    }
}

void RopeChain::SolveLinks() {
    for (int link = 0; link + 1 < std::ssize(nodes); ++link) {
        const Vec2 along = nodes[link + 1] - nodes[link];
        const float span = length(along);
        if (link == severedLink || span == 0 || (maxDistanceOnly && span < linkLength)) continue;
        const Vec2 shift = along * ((span - linkLength) / span / 2);
        nodes[link] += shift;
        nodes[link + 1] -= shift;
    }
}

// No node is further from an end than the rope between them is long, which pulls a taut rope straight at
// once.
void RopeChain::KeepWithinReach(Vec2 start, Vec2 end) {
    const int last = static_cast<int>(nodes.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        if (!severedLink || index > *severedLink)
            nodes[index] = Tethered(nodes[index], end, linkLength * static_cast<float>(last - index));
        if (!severedLink || index <= *severedLink)
            nodes[index] = Tethered(nodes[index], start, linkLength * static_cast<float>(index));
    }
}

}  // namespace engine
