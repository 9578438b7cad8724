/*
 * Builds a strip of quads that meet edge to edge from a row of points. One walk over the points
 * carries along the distance covered, the last sideways direction and the previous pair of
 * corners, and from the second point on each step joins that pair to the new one. The quads are
 * already in world space when they go to the draw context in a single call.
 */
#include "engine/render/Ribbon.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Schema.h"

namespace engine {

void Ribbon::Describe(Schema<Ribbon>& schema) {
    schema.Field("width", &Ribbon::width);
    schema.Field("endWidth", &Ribbon::endWidth);
    schema.Field("color", &Ribbon::color);
    schema.Field("endColor", &Ribbon::endColor);
    schema.Field("sprite", &Ribbon::sprite);
    schema.Field("tiled", &Ribbon::tiled);
    schema.Field("blend", &Ribbon::blend);
    schema.Field("sortingOrder", &Ribbon::sortingOrder);
}

void Ribbon::DrawBand(DrawContext& context, std::span<const Point> band) const {
    if (band.size() < 2) return;
    const bool repeats = sprite && tiled && width > 0;
    // A tile as high as the band is wide keeps the sprite's proportions: a 200 by 100 sprite on a
    // band 0.5 wide gives 100 / (200 * 0.5) = 1 tile per unit.
    const float tilesPerUnit = repeats ? sprite->Size().y / (sprite->Size().x * width) : 0;

    std::vector<FlatVertex> quads;
    FlatVertex lastLeft;
    FlatVertex lastRight;
    Vec3 across{0};
    float traveled = 0;
    for (std::size_t index = 0; index < band.size(); ++index) {
        const auto& [position, progress] = band[index];
        // At the ends the point stands in for its missing neighbour, so the heading comes from the
        // one segment there is.
        const Vec3 before = band[index == 0 ? 0 : index - 1].position;
        const Vec3 after = band[std::min(index + 1, band.size() - 1)].position;
        traveled += glm::distance(before, position);

        // Where points coincide there is no direction, and the band keeps its last one.
        const Vec3 heading = Normalized(position - before) + Normalized(after - position);
        const Vec3 side = Normalized(glm::cross(context.ViewForward(), heading));
        if (side != Vec3(0)) across = side;

        const Vec3 offset = across * (Lerp(width, endWidth.value_or(width), progress) / 2);
        const Color shade = Lerp(color, endColor.value_or(color), progress);
        const float u = repeats ? traveled * tilesPerUnit : progress;
        const FlatVertex left{position + offset, {u, 0}, shade};
        const FlatVertex right{position - offset, {u, 1}, shade};
        if (index > 0) quads.insert(quads.end(), {lastLeft, left, right, lastRight});
        lastLeft = left;
        lastRight = right;
    }
    context.Quads(sprite ? &sprite->WholeTexture() : nullptr, quads, Mat4(1), blend);
}

}  // namespace engine
