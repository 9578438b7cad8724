/*
 * Cuts a mouth into the mesh of a head, lines it with a pocket and works out how a ring of bones
 * pulls the skin around it. The constructor finds the rim on the head's front, from which later
 * steps measure depth. Open refines, cuts, clears, rounds and lines the mesh in that order, since
 * the pocket grows from the bare edges that the cut leaves. Offset takes the smile's bend out
 * first, so the other measures can treat the opening as a plain oval.
 */
#include "engine/model/Mouth.h"

#include <map>
#include <set>

namespace engine::modeling {
namespace {

constexpr int rimSamples = 64;

/// A ring of the pocket. The measures are shares of the opening's half width.
struct PocketRing {
    float depth;
    float flare;
    float brightness;
};

// The last ring has no flare and starts from the middle of the opening, so its points all meet in
// one place and close the pocket.
constexpr std::array<PocketRing, 4> pocketRings{
    {{0.1f, 0.02f, 1}, {0.3f, 0.35f, 1}, {0.9f, 0.5f, 0.8f}, {1.4f, 0, 0.5f}}};
/// The pocket is deep in shade; it is given its colour outright instead.
constexpr Finish pocketFinish{.glow = 0.8f, .takesPicture = false};

float OvalDistance(Vec2 offset, Vec2 radii) {
    const float scaled = glm::length(offset / radii);
    const float slope = glm::length(offset / (radii * radii));
    // An estimate that is exact on the axes: with radii (2, 1) and offset (3, 0), scaled is 1.5
    // and slope 0.75, which gives 1. At the very centre the slope is zero, so the smaller radius
    // is used instead.
    return slope > 0 ? scaled * (scaled - 1) / slope : -std::min(radii.x, radii.y);
}

float FrontOf(const Shape& shape, Vec2 place) {
    Vec3 point(place, shape.Extent().max.z);
    // Walks backwards from the front of the extent until it meets the surface. Steps of 0.8 of the
    // distance guard against overshooting where that distance is only an estimate.
    for (int step = 0; step < 24; ++step) point.z -= shape.Distance(point) * 0.8f;
    return point.z;
}

/// Each edge of each face, in the direction that the face walks it.
std::set<std::pair<int, int>> DirectedEdges(const Surface& surface) {
    std::set<std::pair<int, int>> edges;
    for (const Surface::Face& face : surface.faces)
        for (int i = 0; i < 3; ++i) edges.emplace(face.points[i], face.points[(i + 1) % 3]);
    return edges;
}

}  // namespace

Mouth::Mouth(const Node& node, const Shape& head)
    : center(node.Required("at").AsVec2()),
      radii(node.Required("size").AsVec2() / 2.0f),
      smile(node["smile"].AsFloat(0)),
      color(node.Required("color").AsColor().ToVec4()),
      muzzleCenter(node.Required("muzzle").Required("at").AsVec2()),
      muzzleRadii(node["muzzle"].Required("size").AsVec2() / 2.0f) {
    node.AllowKeys({"at", "size", "smile", "color", "muzzle", "bones"});
    node["muzzle"].AllowKeys({"at", "size"});
    for (const Node& bone : node["bones"].Items()) bones.push_back(bone.AsString());
    if (bones.size() < 4) node.Fail("a mouth needs a ring of at least 4 bones");
    for (int i = 0; i < rimSamples; ++i) {
        const float angle = fullTurn * static_cast<float>(i) / rimSamples;
        const float across = std::cos(angle);
        // The bend grows with the square of the way to the corner: the corners move by the full
        // smile and the middle stays.
        const Vec2 place =
            center + Vec2(radii.x * across, radii.y * std::sin(angle) + smile * across * across);
        rim.emplace_back(place, FrontOf(head, place));
        // Where no surface lies behind the place, the walk runs on past the back of the extent and
        // is caught here.
        if (!head.Extent().Contains(rim.back())) node.Fail("this mouth does not lie on its shape");
    }
}

Vec2 Mouth::Offset(Vec3 point) const {
    const Vec2 offset = Vec2(point) - center;
    // The limit of 1.3 stops the bend from growing without end beside the mouth; it can reach at
    // most 1.69 times the smile.
    const float across = std::min(std::abs(offset.x) / radii.x, 1.3f);
    return {offset.x, offset.y - smile * across * across};
}

float Mouth::AngleOf(Vec3 point) const {
    const Vec2 scaled = Offset(point) / radii;
    // Negating both parts and adding pi moves the range from -pi..pi to 0..2 pi, so RimAt never
    // gets a negative index.
    return std::atan2(-scaled.y, -scaled.x) + pi;
}

Vec3 Mouth::RimAt(float angle) const {
    const float place = angle / fullTurn * rimSamples;
    const int index = FloorToInt(place);
    return glm::mix(rim[index % rimSamples], rim[(index + 1) % rimSamples],
                    place - static_cast<float>(index));
}

float Mouth::Distance(Vec3 point) const {
    // The second term turns positive more than a half width behind the rim's +x corner, which
    // keeps the cut from going through the back of the head.
    return std::max(OvalDistance(Offset(point), radii), rim.front().z - radii.x - point.z);
}

void Mouth::Open(Surface& surface, const Shape& head) const {
    surface.Refine([&](int a, int b) {
        // Edges may be longer the farther they are from the rim. With a half width of 1, the limit
        // is 0.16 at the rim and 0.51 at a distance of 0.5.
        const float away = std::abs(Distance(surface.Between(a, b, 0.5f).position));
        return surface.EdgeLength(a, b) > radii.x * 0.16f + away * 0.7f;
    });
    const std::vector<float> values = surface.Cut(
        [this](const Surface::Point& point) { return Distance(point.position); }, radii.x * 0.002f);
    surface.RemoveInside(values);
    RoundLips(surface);
    AddPocket(surface, head);
}

void Mouth::RoundLips(Surface& surface) const {
    for (Surface::Point& point : surface.points) {
        const float nearness = 1 - glm::smoothstep(0.0f, radii.x * 0.2f, Distance(point.position));
        const Vec2 outward = Normalized(Offset(point.position) / (radii * radii));
        // Tilts normals towards the opening, most at the rim and not at all beyond a fifth of the
        // half width, so the lips look rounded without being moved.
        point.normal = glm::normalize(point.normal - Vec3(outward, 0) * (nearness * 0.4f));
    }
}

void Mouth::AddPocket(Surface& surface, const Shape& head) const {
    const std::set<std::pair<int, int>> edges = DirectedEdges(surface);
    std::map<int, int> firstBehind;
    const auto behind = [&](int lip) {
        // The size is read before the rings are added, so it is the index of the first of them.
        // The others follow in order, and neighbouring edges share them.
        const auto [known, isNew] = firstBehind.try_emplace(lip, static_cast<int>(surface.points.size()));
        if (isNew) AddRingsBehind(surface, head, lip);
        return known->second;
    };
    for (const auto& [from, to] : edges) {
        // An edge that no face walks the other way is a border. The distance check leaves out
        // other borders that the head's mesh may have.
        if (edges.contains({to, from}) || Distance(surface.points[from].position) > radii.x * 0.05f) continue;
        int outerFrom = from;
        int outerTo = to;
        Vec4 outer = color;
        for (int ring = 0; ring < std::ssize(pocketRings); ++ring) {
            const int innerFrom = behind(from) + ring;
            const int innerTo = behind(to) + ring;
            const Vec4 inner(Vec3(color) * pocketRings[ring].brightness, 1);
            // The new faces walk the lip's edge backwards, as neighbours must for both to face the
            // same way.
            surface.faces.push_back({{outerTo, outerFrom, innerFrom}, {outer, outer, inner}, pocketFinish});
            surface.faces.push_back({{outerTo, innerFrom, innerTo}, {outer, inner, inner}, pocketFinish});
            outerFrom = innerFrom;
            outerTo = innerTo;
            outer = inner;
        }
    }
}

void Mouth::AddRingsBehind(Surface& surface, const Shape& head, int lip) const {
    const Vec3 start = surface.points[lip].position;
    const float angle = AngleOf(start);
    const Vec3 outward(std::cos(angle) * 0.4f, std::sin(angle), 0);
    for (const PocketRing& ring : pocketRings) {
        const bool isBack = &ring == &pocketRings.back();
        Vec3 point = (isBack ? Vec3(center, rim.front().z) : start) +
                     (outward * ring.flare - Vec3(0, 0, ring.depth)) * radii.x;
        const float cover = std::min(ring.depth, 0.3f) * radii.x * 0.6f;
        // Pushes the point back until it lies at least `cover` under the skin, or the pocket could
        // poke through a curved face.
        for (int step = 0; step < 6; ++step) point.z -= std::max(head.Distance(point) + cover, 0.0f);
        surface.points.push_back({point, glm::normalize(Vec3(0, 0, 1) - outward)});
    }
}

std::array<Mouth::Pull, 3> Mouth::PullsAt(Vec3 point) const {
    const float angle = AngleOf(point);
    const float toRim = std::max(OvalDistance(Offset(point), radii), 0.0f);
    const float toBorder = std::max(-OvalDistance(Vec2(point) - muzzleCenter, muzzleRadii), 0.0f);
    const float depth = (RimAt(angle).z - point.z) / radii.x;
    // The pull is full at the rim and zero at the muzzle's border; halfway between them it is 0.5.
    // It also fades with depth, from half a half width behind the rim to nothing at 1.4.
    const float strength = toBorder / (toRim + toBorder + 1e-9f) * (1 - glm::smoothstep(0.5f, 1.4f, depth));

    // A quadratic B-spline round the ring, so that the rim stays smooth however the bones are pulled.
    const float place = angle / fullTurn * static_cast<float>(bones.size());
    // Adding a full round keeps the unsigned index from dropping below zero when one is
    // subtracted.
    const std::size_t nearest = static_cast<std::size_t>(RoundToInt(place)) + bones.size();
    const float t = place - static_cast<float>(RoundToInt(place));
    // The three shares add up to the strength. On a bone (t = 0) they are 1/8, 3/4 and 1/8; midway
    // to the next (t = 0.5) they are 0, 1/2 and 1/2.
    return {{{bones[(nearest - 1) % bones.size()], strength * (0.5f - t) * (0.5f - t) / 2},
             {bones[nearest % bones.size()], strength * (0.75f - t * t)},
             {bones[(nearest + 1) % bones.size()], strength * (0.5f + t) * (0.5f + t) / 2}}};
}

}  // namespace engine::modeling
