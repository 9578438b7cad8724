/*
 * Turns drawing calls into the vertices, batches and mesh lists of a RenderPass. Flat polygons go
 * through AddPolygons, which tints and transforms them and has BatchFor pick a batch that keeps
 * overlapping things in order. Clips and tints are stacks whose top already combines all levels,
 * so each push needs its pop, and a call uses what is on top at that moment.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>

#include "engine/model/MeshData.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteShape.h"

namespace engine {

namespace {

std::array<std::uint8_t, 4> Pack(Color color, Blend blend) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255)); };
    const float alpha = Clamp01(color.a);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
            byte(blend == Blend::Additive ? 0 : alpha)};
}

// Needs at least one vertex, which the size check in AddPolygons ensures. Starting from a real
// point keeps the origin from being included by mistake.
Rect Extent(std::span<const FlatVertex> vertices, const Mat4& transform) {
    const Vec2 first(TransformPoint(transform, vertices.front().position));
    Rect extent{first, first};
    for (const FlatVertex& vertex : vertices) {
        const Vec2 point(TransformPoint(transform, vertex.position));
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    }
    return extent;
}

bool IsDrawnAlike(const FlatBatch& first, const FlatBatch& second) {
    return first.texture == second.texture && first.rounded == second.rounded && first.clip == second.clip;
}

bool Touches(const FlatBatch& batch, const Rect& area) {
    return std::ranges::any_of(batch.areas,
                               [&area](const Rect& taken) { return !taken.Intersection(area).IsEmpty(); });
}

/// The letters of a word and the layers of a box become one area, which keeps the list short.
void Occupy(FlatBatch& batch, const Rect& area) {
    // Only the last area is tried. A merged area may cover more than was drawn, which can cost a
    // shared batch but never the right order.
    if (batch.areas.empty() || batch.areas.back().Intersection(area).IsEmpty()) {
        batch.areas.push_back(area);
    } else {
        Rect& last = batch.areas.back();
        last = {glm::min(last.min, area.min), glm::max(last.max, area.max)};
    }
}

}  // namespace

DrawContext::DrawContext(RenderPass& target) : pass(target) {}

void DrawContext::Triangles(const Texture* texture, std::span<const FlatVertex> vertices,
                            const Mat4& transform, Blend blend) {
    AddPolygons(3, vertices, transform, {.texture = texture, .blend = blend});
}

void DrawContext::Quads(const Texture* texture, std::span<const FlatVertex> vertices, const Mat4& transform,
                        Blend blend) {
    AddPolygons(4, vertices, transform, {.texture = texture, .blend = blend});
}

void DrawContext::RoundedQuads(std::span<const FlatVertex> vertices, const Mat4& transform, float softness) {
    // Giving a softness, even 0, is what marks the batch as rounded.
    AddPolygons(4, vertices, transform, {.softness = softness});
}

void DrawContext::DrawSprite(const Sprite* sprite, const Rect& rect, const Mat4& transform,
                             const SpriteStyle& style) {
    // Leaves before SpriteQuads builds corners that nobody would see.
    if (style.color.a * Tint().a <= 0) return;
    const Texture* texture = sprite ? sprite->AtlasRegion().texture : nullptr;
    Quads(texture, SpriteQuads(sprite, rect, style), transform, style.blend);
}

void DrawContext::DrawMesh(MeshDraw mesh) {
    mesh.tint = mesh.tint * Tint();
    mesh.clip = Clip();
    if (mesh.tint.a <= 0) return;

    // In an overlay, solid meshes join the ordered list as well, so that they keep their place
    // among the flat things. Those outside the clip are dropped.
    if (pass.isOverlay) {
        const Rect covered{Vec2(mesh.worldBounds.min), Vec2(mesh.worldBounds.max)};
        if (!covered.Intersection(mesh.clip.value_or(pass.viewport)).IsEmpty())
            pass.ordered.emplace_back(mesh);
    } else if (mesh.tint.a < 1 || mesh.mesh->subMeshes[mesh.part].translucent) {
        // See-through meshes must keep their order, whereas solid ones go to a list of their own.
        pass.ordered.emplace_back(mesh);
    } else {
        pass.solids.push_back(mesh);
    }
}

void DrawContext::NoteOpaque(const Rect& area) {
    if (!pass.isOverlay || Tint().a < 1) return;
    // Only the part within the clip counts, so a large panel in a small clip does not pass for a
    // full cover.
    const Rect painted = area.Intersection(Clip().value_or(pass.viewport));
    if (painted == pass.viewport) pass.hidesEarlierPasses = true;
    if (AreaOf(painted) > AreaOf(pass.largestOpaque)) pass.largestOpaque = painted;
}

void DrawContext::AddPolygons(std::size_t corners, std::span<const FlatVertex> vertices,
                              const Mat4& transform, const Brush& brush) {
    const Color tint = Tint();
    if (vertices.size() < corners || tint.a <= 0) return;
    const Rect area = Extent(vertices, transform);
    // The area is tested before BatchFor, so clipped polygons leave no empty batch behind.
    if (!clips.empty() && area.Intersection(clips.back()).IsEmpty()) return;

    FlatBatch& batch = BatchFor(brush, area);
    // Areas matter only in overlays, since elsewhere BatchFor looks no further than the last item.
    if (pass.isOverlay) Occupy(batch, area);
    // Vertices that do not fill a polygon are left over: seven of them make one quad.
    for (; vertices.size() >= corners; vertices = vertices.subspan(corners)) {
        // All batches index the vertices of the whole pass, so the start must be read before the
        // new ones are added.
        const auto first = static_cast<std::uint32_t>(pass.vertices.size());
        for (const FlatVertex& vertex : vertices.first(corners)) {
            pass.vertices.push_back({TransformPoint(transform, vertex.position), vertex.uv,
                                     Pack(vertex.color * tint, brush.blend), brush.softness.value_or(0)});
        }
        // Splits the polygon into a fan around its first corner, which suits convex shapes. A quad
        // that starts at 8 gives 8, 9, 10 and 8, 10, 11.
        for (std::uint32_t corner = 2; corner < corners; ++corner) {
            batch.indices.insert(batch.indices.end(), {first, first + corner - 1, first + corner});
        }
    }
}

// The earliest batch that will do, so that the like layers of many cards or buttons end up together.
FlatBatch& DrawContext::BatchFor(const Brush& brush, const Rect& area) {
    const FlatBatch wanted{.texture = brush.texture, .rounded = brush.softness.has_value(), .clip = Clip()};
    FlatBatch* earliest = nullptr;
    // Walks back from the newest item. The text of one card does not stop the background of a
    // second card elsewhere from joining the first background, as long as their areas do not
    // touch.
    for (auto item = pass.ordered.rbegin(); item != pass.ordered.rend(); ++item) {
        auto* batch = std::get_if<FlatBatch>(&*item);
        // Tested before the stop below, because joining a like batch that touches the area still
        // draws the new polygons after its old ones.
        if (batch && IsDrawnAlike(*batch, wanted)) earliest = batch;
        // Going past a mesh or a touching batch would put the new polygons beneath something drawn
        // earlier.
        if (!batch || !pass.isOverlay || Touches(*batch, area)) break;
    }
    return earliest ? *earliest : std::get<FlatBatch>(pass.ordered.emplace_back(wanted));
}

std::optional<Rect> DrawContext::Clip() const {
    if (clips.empty()) return std::nullopt;
    return clips.back();
}

void DrawContext::PushClip(const Rect& rect) {
    // A nested clip can only narrow the one around it, and the first is held to the viewport.
    clips.push_back(rect.Intersection(Clip().value_or(pass.viewport)));
}

void DrawContext::PopClip() {
    clips.pop_back();
}

void DrawContext::PushTint(Color tint) {
    // Stores the product with the tint below, so popping one entry restores the former state.
    tints.push_back(tint * Tint());
}

void DrawContext::PopTint() {
    tints.pop_back();
}

Vec3 DrawContext::ViewRight() const {
    // The first three columns of the pose are the view's x, y and z axes in the world.
    return Vec3(pass.pose[0]);
}

Vec3 DrawContext::ViewUp() const {
    return Vec3(pass.pose[1]);
}

Vec3 DrawContext::ViewForward() const {
    return Vec3(pass.pose[2]);
}

bool DrawContext::IsOverlay() const {
    return pass.isOverlay;
}

}  // namespace engine
