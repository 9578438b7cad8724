/*
 * Combines placed shapes into one signed distance field, negative inside, by folding the members
 * in order with a smooth minimum. The constructor prepares each member's inverse pose, scale and
 * box, which Distance uses to skip members too far off to matter. Mesh hands the whole field to
 * MeshField without regard to fill, and MemberPaints adds the members' own colours as coats whose
 * regions are worked out by Claim.
 */
#include "engine/model/Blend.h"

#include "engine/model/FieldMesher.h"

namespace engine::modeling {
namespace {

constexpr float farAway = 1e9f;

/// The smaller of two distances, with a fillet whose curvature has no jump.
float SmoothMin(float a, float b, float smoothness) {
    // Beyond `reach` the result is the plain minimum. Equal distances sink by reach / 6: with
    // smoothness 2 and both at 1, reach is 3 and the result 0.5. Smoothness 0 gives a sharp
    // minimum, the tiny addend preventing 0 / 0.
    const float reach = smoothness * 1.5f;
    const float overlap = std::max(reach - std::abs(a - b), 0.0f) / (reach + 1e-12f);
    return std::min(a, b) - overlap * overlap * overlap * reach / 6;
}

}  // namespace

Blend::Blend(std::vector<Piece> pieces, float smoothness) : extent(ExtentOf(pieces)) {
    float swell = 0;
    for (Piece& piece : pieces) {
        Member member{{},
                      InverseAffine(piece.pose),
                      ScaleOf(piece.pose),
                      piece.smoothness.value_or(smoothness),
                      piece.shape->Extent().Transformed(piece.pose)};
        if (!piece.cuts) swell = std::max(swell, member.smoothness / 3);
        // The piece moves in last because the fields above are read from it.
        member.piece = std::move(piece);
        members.push_back(std::move(member));
    }
    extent = {extent.min - swell, extent.max + swell};
}

float Blend::Distance(Vec3 point) const {
    float distance = farAway;
    for (const Member& member : members) {
        const float sign = member.piece.cuts ? -1 : 1;
        const float outside = glm::distance(point, glm::clamp(point, member.extent.min, member.extent.max));
        // A member farther than the current distance plus the fillet's reach changes nothing. The
        // factor 0.8 leaves room for fields that read shorter than the distance to the box: at
        // distance 1 and smoothness 2 the limit is 4, so skipping starts 5 away.
        const bool isOutOfReach = outside * 0.8f > std::max(distance * sign + member.smoothness * 1.5f, 0.0f);
        if (isOutOfReach && member.piece.shape->IsSolid()) continue;
        // Flipping the sign before and after turns the union into a subtraction. A cut that comes
        // before any solid therefore removes nothing.
        distance = sign * SmoothMin(distance * sign, member.Distance(point), member.smoothness);
    }
    return distance;
}

Surface Blend::Mesh(const Detail& detail, const Fill&) const {
    return MeshField(*this, detail);
}

float Blend::Slimness() const {
    float slimness = farAway;
    for (const Member& member : members) {
        slimness = std::min(slimness, member.piece.shape->Slimness() * member.scale);
        // A sharp cut gives 0 here, which leaves MeshField at its smallest allowed cell.
        if (member.piece.cuts) slimness = std::min(slimness, member.smoothness * 0.8f);
    }
    return slimness;
}

// `isRival` must reject the member itself, or a solid's claim could never be negative. For a cut,
// a wall point with own 0 and solid -0.2 gives -0.2 and belongs to it, while an outer point with
// own 0.3 and solid 0 does not.
float Blend::Claim(const Member& member, Vec3 point,
                   const std::function<bool(const Member&)>& isRival) const {
    float solid = farAway;
    float rivalSolid = farAway;
    float rivalCut = farAway;
    for (const Member& other : members) {
        const float distance = other.Distance(point);
        if (!other.piece.cuts) solid = std::min(solid, distance);
        float& nearestRival = other.piece.cuts ? rivalCut : rivalSolid;
        if (isRival(other)) nearestRival = std::min(nearestRival, distance);
    }
    const float own = member.Distance(point);
    // The wall of a hollow lies deeper in the solid than outside the shape that cut it.
    if (member.piece.cuts) return std::max(own + solid, own - rivalCut);
    return std::min(own - rivalSolid, LongestSide(extent));
}

std::vector<Paint> Blend::MemberPaints(const std::shared_ptr<const Blend>& blend, const Style& style) {
    std::vector<Paint> paints;
    for (const Member& member : blend->members) {
        const Piece& piece = member.piece;
        const auto add = [&](Paint paint, const std::function<bool(const Member&)>& isRival) {
            paint.frame = piece.pose * paint.frame;
            // Holding `blend` keeps alive the members that this and `isRival` refer to. The claim
            // is measured in the blend's units and divided by the scale to match the paint's own
            // region; the larger of the two intersects them.
            paint.region = [blend, &member, isRival, frame = paint.frame, scale = ScaleOf(paint.frame),
                            own = paint.region](const Surface::Point& point) {
                const float claim =
                    blend->Claim(member, TransformPoint(frame, point.position), isRival) / scale;
                return own ? std::max(claim, own(point)) : claim;
            };
            paints.push_back(std::move(paint));
        };
        if (piece.style.fill != style.fill) {
            const Bounds area = piece.shape->Extent();
            add({Mat4(1), area, nullptr, LongestSide(area), piece.style.fill, piece.style.finish,
                 piece.colorSoftness, true},
                [&piece](const Member& other) { return other.piece.style.fill != piece.style.fill; });
        }
        for (const Paint& paint : piece.paints)
            add(paint, [&member](const Member& other) { return &other != &member; });
    }
    return paints;
}

}  // namespace engine::modeling
