/*
 * Turns the settings of a node into pose matrices for the copies of a shape. ReadPlacements takes
 * its spots from ReadSpots, which combines places, offsets and ring turns or spreads points over a
 * base shape, and then adds turn, jitter and scale. One random stream, seeded from the node,
 * serves first the free scatter and then the jitter, so a change in the number or order of draws
 * moves the copies that follow. SpreadOver runs on a stream of its own.
 */
#include "engine/model/Placement.h"

#include "engine/core/Random.h"
#include "engine/model/FieldMesher.h"
#include "engine/model/Fill.h"

namespace engine::modeling {
namespace {

constexpr int mostCopies = 2000;

/// Where a copy stands before its own turn and scale.
struct Spot {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

int ReadCount(const Node& node) {
    const int count = node.AsInt();
    if (count < 1 || count > mostCopies) node.Fail("a count must be between 1 and 2000");
    return count;
}

Vec3 Signed(RandomStream& random) {
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    return {x, y, random.Range(-1.0f, 1.0f)};
}

/// Each new point is the loneliest of a few tries, which looks natural and leaves no clumps.
template <class Draw>
std::vector<Surface::Point> Spread(int count, Draw draw) {
    constexpr int tries = 12;
    std::vector<Surface::Point> points;
    while (std::ssize(points) < count) {
        Surface::Point best;
        float bestGap = -1;
        for (int i = 0; i < tries; ++i) {
            const Surface::Point candidate = draw();
            // For the first point the gap keeps this value in all tries, and the first try wins
            // because ties are skipped below.
            float gap = 1e30f;
            for (const Surface::Point& point : points)
                gap = std::min(gap, glm::distance(point.position, candidate.position));
            if (gap <= bestGap) continue;
            bestGap = gap;
            best = candidate;
        }
        points.push_back(best);
    }
    return points;
}

/// The offsets of a row, a grid or a scatter, centred on nothing.
std::vector<Vec3> ReadOffsets(const Node& node, RandomStream& random) {
    std::vector<Vec3> offsets;
    if (node["row"]) {
        const int count = ReadCount(node["row"]);
        // Offsets run evenly around zero: a count of 4 gives -1.5, -0.5, 0.5 and 1.5 steps.
        for (int i = 0; i < count; ++i)
            offsets.push_back(node.Required("step").AsVec3() * (static_cast<float>(i * 2 - count + 1) / 2));
    } else if (const Node& grid = node["grid"]) {
        if (grid.Items().size() != 3) grid.Fail("expected the counts along [x, y, z]");
        const glm::ivec3 counts(ReadCount(grid.Items()[0]), ReadCount(grid.Items()[1]),
                                ReadCount(grid.Items()[2]));
        for (int i = 0; i < counts.x * counts.y * counts.z; ++i) {
            // x runs fastest, then y, then z: with counts of 2, 3 and 1, index 5 is cell (1, 2,
            // 0).
            const glm::ivec3 cell(i % counts.x, i / counts.x % counts.y, i / counts.x / counts.y);
            Vec3 place = Vec3(cell * 2 - counts + 1) / 2.0f;
            // The place is still in units of a step, so neighbouring rows end up half a step
            // apart, like bricks.
            if (node["stagger"].AsBool(false)) place.x += (cell.y + cell.z) % 2 == 0 ? -0.25f : 0.25f;
            offsets.push_back(place * node.Required("step").AsVec3());
        }
    } else if (node["scatter"]) {
        const Vec3 half = node.Required("within").AsVec3() / 2.0f;
        const auto draw = [&] { return Surface::Point{Signed(random) * half}; };
        for (const Surface::Point& point : Spread(ReadCount(node["scatter"]), draw))
            offsets.push_back(point.position);
    } else {
        // One zero offset, since an empty list would leave ReadSpots without spots.
        offsets.emplace_back(0);
    }
    return offsets;
}

std::vector<Quat> ReadRing(const Node& node) {
    if (!node["ring"]) return {Quat(1, 0, 0, 0)};
    const int count = ReadCount(node["ring"]);
    Vec3 axis(0);
    axis[ReadAxis(node["around"], 1)] = 1;
    std::vector<Quat> turns;
    for (int i = 0; i < count; ++i) {
        const float index = static_cast<float>(i);
        // A spread includes both ends: three copies over 90 degrees stand at -45, 0 and 45. A full
        // ring divides by the count instead, so four copies stand at 0, 90, 180 and 270 and the
        // last does not meet the first.
        const float fan = count > 1 ? index / static_cast<float>(count - 1) - 0.5f : 0;
        turns.push_back(AngleAxis(
            node["spread"] ? node["spread"].AsFloat() * fan : 360 * index / static_cast<float>(count), axis));
    }
    return turns;
}

Spot Standing(const Surface::Point& point, const Node& node) {
    // Up must not be parallel to the normal, or the roll is undefined; nearly vertical normals
    // therefore take the z axis.
    const Vec3 up = std::abs(point.normal.y) > 0.99f ? Vec3(0, 0, -point.normal.y) : Vec3(0, 1, 0);
    return {point.position + point.normal * node["lift"].AsFloat(0), LookRotation(point.normal, up)};
}

std::vector<Spot> ReadSpots(const Node& node, const Shape* base, RandomStream& random) {
    std::vector<Spot> spots;
    const Node& at = node["at"];
    // Here `at` is just the middle of `within`, and row, grid and ring are not read.
    if (base && node["scatter"]) {
        const Bounds within =
            node["within"] ? Bounds::Around(at.AsVec3(Vec3(0)), node["within"].AsVec3()) : base->Extent();
        for (const Surface::Point& point : SpreadOver(*base, ReadCount(node["scatter"]), within))
            spots.push_back(Standing(point, node));
        return spots;
    }
    std::vector<Vec3> places;
    if (at.IsList() && !at.Items().empty() && at.Items().front().IsList())
        for (const Node& place : at.Items()) places.push_back(place.AsVec3());
    else
        places.push_back(at.AsVec3(Vec3(0)));

    const std::vector<Vec3> offsets = ReadOffsets(node, random);
    // Copies multiply: 4 turns, 2 places and 3 offsets give 24 spots. The turn also moves the
    // place, which carries the copies around the ring.
    for (const Quat& turn : ReadRing(node))
        for (const Vec3& place : places)
            for (const Vec3& offset : offsets) spots.push_back({turn * (place + offset), turn});
    if (base) {
        const float step = LongestSide(base->Extent()) * 0.004f;
        // The facing taken from the surface replaces the rotation of the ring.
        for (Spot& spot : spots) spot = Standing(ProjectOnto(*base, spot.position, step), node);
    }
    return spots;
}

}  // namespace

std::vector<Mat4> ReadPlacements(const Node& node, const Shape* base) {
    const Node& jitter = node["jitter"];
    jitter.AllowKeys({"at", "turn", "scale"});
    const Vec3 scale = node["scale"].AsVec3(Vec3(1));
    if (scale.x * scale.y * scale.z == 0)
        node["scale"].Fail("a scale needs three numbers or one, none of them zero");

    RandomStream random(node["seed"].AsInt(1));
    std::vector<Mat4> poses;
    for (const Spot& spot : ReadSpots(node, base, random)) {
        // Seven numbers are drawn per spot even without jitter, so that switching on one kind
        // leaves the others as they were.
        const Vec3 position = spot.position + Signed(random) * jitter["at"].AsVec3(Vec3(0));
        const Vec3 turn = node["turn"].AsVec3(Vec3(0)) + Signed(random) * jitter["turn"].AsVec3(Vec3(0));
        const float growth = 1 + random.Range(-1.0f, 1.0f) * jitter["scale"].AsFloat(0);
        // The turn applies first, in the copy's own space, and the rotation of the spot after it.
        poses.push_back(PoseMatrix(position, spot.rotation * FromEuler(turn), scale * growth));
    }
    return poses;
}

std::vector<Vec3> ReadMirrors(const Node& node) {
    std::vector<Vec3> mirrors{Vec3(1)};
    for (const char letter : node["mirror"].AsString("")) {
        if (letter < 'x' || letter > 'z') node["mirror"].Fail("expected axes such as x or xz");
        // Loops over a copy because the list grows inside. Each letter doubles the list: `xz`
        // gives the identity, x, z and both.
        for (Vec3 mirror : std::vector(mirrors)) {
            mirror[letter - 'x'] *= -1;
            mirrors.push_back(mirror);
        }
    }
    return mirrors;
}

std::vector<Surface::Point> SpreadOver(const Shape& shape, int count, const Bounds& within) {
    constexpr int mostMisses = 40;
    const float size = LongestSide(shape.Extent());
    RandomStream random(static_cast<std::uint64_t>(count));
    return Spread(count, [&] {
        Surface::Point point;
        for (int miss = 0; miss < mostMisses; ++miss) {
            const Vec3 start = within.Center() + Signed(random) * within.Size() / 2.0f;
            // Starts far from the surface, inside or outside, are passed over, but the last try is
            // projected regardless so that `point` gets set.
            if (std::abs(shape.Distance(start)) > size * 0.1f && miss + 1 < mostMisses) continue;
            point = ProjectOnto(shape, start, size * 0.004f);
            if (Bounds{within.min - size * 0.01f, within.max + size * 0.01f}.Contains(point.position)) break;
        }
        return point;
    });
}

}  // namespace engine::modeling
