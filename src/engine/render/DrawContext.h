#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"

namespace engine {

class Sprite;
class Texture;
struct FlatBatch;
struct MeshDraw;
struct RenderPass;

enum class Blend { Alpha, Additive };

/// A corner of an unlit triangle.
struct FlatVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
};

/// Horizontal fills from the left, Vertical from the bottom, Radial clockwise from twelve o'clock.
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// How a sprite is laid over a rectangle.
struct SpriteStyle {
    Color color{1, 1, 1, 1};
    Blend blend = Blend::Alpha;
    /// The size of a sprite pixel in the nine-slice border; 0 stretches the whole sprite.
    float borderScale = 1;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    /// Fills from the right, from the top, or anticlockwise.
    bool fillReversed = false;
    bool flipX = false;
    bool flipY = false;
};

/// What a Drawable draws with. It only records, and makes no graphics call; triangles with one
/// texture and one clip rectangle become one draw call, whatever their blending, if they follow each other
/// or, in an overlay, if nothing drawn between them is in the way. Flat triangles are two-sided, are hidden
/// by solid meshes in front of them, and hide nothing.
class DrawContext {
public:
    explicit DrawContext(RenderPass& target);

    /// Three vertices a triangle, moved into the world by `transform`. No texture means plain colour.
    void Triangles(const Texture* texture, std::span<const FlatVertex> vertices,
                   const Mat4& transform = Mat4(1), Blend blend = Blend::Alpha);
    /// Four vertices a quad, in order round its edge.
    void Quads(const Texture* texture, std::span<const FlatVertex> vertices, const Mat4& transform = Mat4(1),
               Blend blend = Blend::Alpha);
    /// Plain quads that are painted only where their `uv` is within 1 of (0, 0), which rounds corners. The
    /// edge fades over the outer `softness` of that radius; 0 is crisp.
    void RoundedQuads(std::span<const FlatVertex> vertices, const Mat4& transform, float softness);
    /// Covers `rect` in the xy plane of `transform`. No sprite means plain colour.
    void DrawSprite(const Sprite* sprite, const Rect& rect, const Mat4& transform,
                    const SpriteStyle& style = {});
    void DrawMesh(MeshDraw mesh);
    /// Says that this part of the screen has been painted over, which may spare drawing what lies behind.
    void NoteOpaque(const Rect& area);

    /// Until the matching pop, draws only inside `rect` (logical screen pixels) and any outer clip.
    void PushClip(const Rect& rect);
    void PopClip();
    /// Until the matching pop, multiplies every colour and alpha by `tint` and any outer tint.
    void PushTint(Color tint);
    void PopTint();
    Color Tint() const { return tints.empty() ? Color{} : tints.back(); }

    /// The viewer's axes in the world, for things that turn to face it.
    Vec3 ViewRight() const;
    Vec3 ViewUp() const;
    Vec3 ViewForward() const;
    bool IsOverlay() const;

private:
    struct Brush {
        const Texture* texture = nullptr;
        Blend blend = Blend::Alpha;
        /// Only for rounded quads.
        std::optional<float> softness;
    };

    /// Adds polygons of `corners` vertices each.
    void AddPolygons(std::size_t corners, std::span<const FlatVertex> vertices, const Mat4& transform,
                     const Brush& brush);
    FlatBatch& BatchFor(const Brush& brush, const Rect& area);
    std::optional<Rect> Clip() const;

    RenderPass& pass;
    std::vector<Rect> clips;
    std::vector<Color> tints;
};

}  // namespace engine
