/*
 * Draws a soft disc whose darkness lies in the alpha of its corners, so it needs no texture. The
 * disc is built once at a width of 1, and each Draw places, stretches and tints it to suit the
 * height of the followed object.
 */
#include "engine/render/BlobShadow.h"

#include <array>
#include <vector>

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/DrawContext.h"

namespace engine {

namespace {

const ComponentRegistration<BlobShadow> registration;

struct Ring {
    float radius;
    float darkness;
};
// Radii are fractions of the disc's own, from the middle outwards. The last darkness must be 0, or
// the shadow would end in a hard edge.
constexpr std::array<Ring, 6> rings{
    {{0, 1}, {0.3f, 0.92f}, {0.5f, 0.68f}, {0.7f, 0.3f}, {0.85f, 0.09f}, {1, 0}}};
constexpr int sectors = 20;

// Shadows lie under every other see-through thing.
constexpr int shadowOrder = -100;

std::vector<FlatVertex> UnitDisc() {
    const auto corner = [](const Ring& ring, int sector) -> FlatVertex {
        const float angle = 2 * pi * static_cast<float>(sector) / sectors;
        // Halving the radius makes the disc 1 wide, so that scaling it by `size` gives the full
        // width.
        return {.position = Vec3(std::cos(angle), 0, std::sin(angle)) * (ring.radius / 2),
                .color = {1, 1, 1, ring.darkness}};
    };
    std::vector<FlatVertex> quads;
    // Each ring is joined to the one before it: 5 bands of 20 sectors make 100 quads. Those of the
    // first band have two corners in the middle.
    for (std::size_t ring = 1; ring < rings.size(); ++ring) {
        for (int sector = 0; sector < sectors; ++sector) {
            quads.insert(quads.end(), {corner(rings[ring - 1], sector), corner(rings[ring], sector),
                                       corner(rings[ring], sector + 1), corner(rings[ring - 1], sector + 1)});
        }
    }
    return quads;
}

}  // namespace

void BlobShadow::Describe(Schema<BlobShadow>& schema) {
    schema.Field("size", &BlobShadow::size);
    schema.Field("color", &BlobShadow::color);
    schema.Field("follow", &BlobShadow::follow);
    schema.Field("fadeHeight", &BlobShadow::fadeHeight);
    schema.Field("sortingOrder", &BlobShadow::sortingOrder);
}

BlobShadow::BlobShadow() {
    sortingOrder = shadowOrder;
}

void BlobShadow::Draw(DrawContext& context) {
    // Built at the first call and shared by every shadow, as nothing in it depends on the
    // component.
    static const std::vector<FlatVertex> disc = UnitDisc();
    if (follow && !follow->IsActive()) return;

    // In the owner's space y is the height over the shadow's plane, and x and z tell where to
    // slide the disc.
    const Vec3 caster = follow ? Owner().WorldToLocal(follow->Position()) : Vec3(0);
    // With a `fadeHeight` of 4 and the caster at 1, the strength is 0.75 and the spread 0.875 of
    // the size.
    const float strength = 1 - InverseLerp(0, fadeHeight, caster.y);
    const Vec2 spread = size * Lerp(0.5f, 1, strength);

    context.PushTint(color.WithAlpha(color.a * strength));
    context.Quads(nullptr, disc,
                  Owner().WorldMatrix() * PoseMatrix({caster.x, 0, caster.z}, {}, {spread.x, 1, spread.y}));
    context.PopTint();
}

}  // namespace engine
