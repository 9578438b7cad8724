#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Texture;
class MeshData;

inline float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

/// One part of a model, posed and coloured. What it points at must last until the frame is drawn.
struct MeshDraw {
    const MeshData* mesh = nullptr;
    std::size_t part = 0;
    Mat4 transform{1};
    /// For each bone, from the model's space to the world; empty for a rigid model.
    std::span<const Mat4> skin;
    Bounds worldBounds;

    const Texture* texture = nullptr;
    Color tint;
    /// Covers the model's own colours as far as its alpha says.
    Color paint{1, 1, 1, 0};
    float glow = 0;
    /// Above zero, draws a border this many logical pixels wide in the tint, in place of the part.
    float outlineWidth = 0;
    std::optional<Rect> clip;
};

/// Flat triangles of a pass that are one draw call.
struct FlatBatch {
    const Texture* texture = nullptr;
    bool rounded = false;
    std::optional<Rect> clip;
    /// Into the pass's vertices.
    std::vector<std::uint32_t> indices;
    /// In an overlay, the parts of the screen that the triangles lie in.
    std::vector<Rect> areas;
};

/// A FlatVertex in the world, its colour multiplied by alpha. With alpha 0 the colour is simply added,
/// which is how both blends share a draw call.
struct PackedVertex {
    Vec3 position{0};
    /// In a rounded batch, the place in a disc of radius 1, outside which nothing is painted.
    Vec2 uv{0};
    std::array<std::uint8_t, 4> color{};
    /// The fraction of that disc's radius over which its edge fades.
    float softness = 0;
};

/// All that one camera or one overlay shows, recorded and not yet drawn.
struct RenderPass {
    struct Background {
        Color top;
        Color bottom;
    };

    bool isOverlay = false;
    /// It paints over the whole screen, so the passes before it need not be drawn.
    bool hidesEarlierPasses = false;
    /// For an overlay, the largest rectangle that it paints over.
    Rect largestOpaque;
    /// For a camera, a part of the screen that an overlay will paint over.
    std::optional<Rect> hidden;
    /// From the viewer's space to the world.
    Mat4 pose{1};
    Mat4 projection{1};
    /// In logical pixels.
    Rect viewport;
    std::optional<Background> background;
    Color ambient;

    /// Drawn first, from near to far.
    std::vector<MeshDraw> solids;
    /// Drawn next, in this order.
    std::vector<std::variant<FlatBatch, MeshDraw>> ordered;
    std::vector<PackedVertex> vertices;
};

}  // namespace engine
