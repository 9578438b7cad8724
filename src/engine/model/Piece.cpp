/*
 * Turns a placed shape into its painted and warped mesh, and measures lists of pieces. Mesh works
 * in the piece's own space: the base coat comes first, then the other paints, the mouth and last
 * the warps, because the paint regions are laid out on the unbent shape.
 */
#include "engine/model/Piece.h"

#include "engine/model/Mouth.h"

namespace engine::modeling {
namespace {

constexpr float shadowCatcherDetail = 0.5f;

void Apply(const Warp& warp, Surface& surface, float tolerance) {
    const Mat4 toWarp = InverseAffine(warp.frame);
    const auto mapping = [&](Vec3 point) {
        return TransformPoint(warp.frame, warp.mapping(TransformPoint(toWarp, point)));
    };
    surface.Refine([&](int a, int b) {
        const Vec3 from = surface.points[a].position;
        const Vec3 to = surface.points[b].position;
        // Two samples off the centre catch an S-shaped bend whose middle lies on the straight
        // line. The length limit below ends the splitting even where the mapping jumps.
        const auto strays = [&](float t) {
            const Vec3 straight = glm::mix(mapping(from), mapping(to), t);
            return glm::distance(mapping(glm::mix(from, to, t)), straight) > tolerance;
        };
        return glm::distance(from, to) > tolerance * 6 && (strays(0.35f) || strays(0.65f));
    });
    surface.Deform(mapping);
}

}  // namespace

Surface Piece::Mesh(Detail detail) const {
    detail.modelSize /= ScaleOf(pose);
    detail.level *= style.detail * (style.catchesShadows ? shadowCatcherDetail : 1);
    Surface surface = shape->Mesh(detail, *style.fill);
    if (surface.faces.empty()) source.Fail("nothing is left of this shape");

    Paint base;
    base.area = shape->Extent();
    base.fill = style.fill;
    base.finish = style.finish;
    base.isBase = true;
    base.Apply(surface, detail);
    if (style.map == TextureMap::Halves) {
        // A `mapArea` is in the model's space, so depth is measured there; otherwise it is
        // measured in the piece's own. The slice runs through the middle depth of the area.
        const auto depth = [toMap = style.mapArea ? pose : Mat4(1)](const Surface::Point& point) {
            return TransformPoint(toMap, point.position).z;
        };
        surface.Slice(depth, {style.mapArea.value_or(base.area).Center().z});
    }
    for (const Paint& paint : paints) paint.Apply(surface, detail);
    if (mouth) mouth->Open(surface, *shape);
    for (const Warp& warp : warps) Apply(warp, surface, detail.Tolerance(LongestSide(base.area)) * 1.5f);
    return surface;
}

// Pieces that cut add nothing, and warps are not counted. An empty list gives NoBounds().
Bounds ExtentOf(const std::vector<Piece>& pieces) {
    Bounds extent = NoBounds();
    for (const Piece& piece : pieces)
        if (!piece.cuts) extent.Include(piece.shape->Extent().Transformed(piece.pose));
    return extent;
}

}  // namespace engine::modeling
