#include "engine/ui/BoxStyle.h"

#include <algorithm>
#include <array>

#include "engine/render/DrawContext.h"

namespace engine {
namespace {

/// The room round a shape that its smoothed edge needs.
constexpr float fringe = 2;
constexpr Color white;
constexpr Color warmLight{1, 1, 0.9f};

/// Deeper and more saturated, leaning towards plum and never towards grey.
Color Deepened(Color color, float amount) {
    const Vec4 channels = color.ToVec4();
    const Vec4 deep = channels * glm::mix(Vec4(1), channels, 0.75f) * Vec4(0.78f, 0.66f, 0.8f, 1);
    return Lerp(color, Color::FromVec4(deep).WithAlpha(color.a), amount);
}

Color Lightened(Color color, float amount) {
    return Lerp(color, warmLight.WithAlpha(color.a), amount);
}

/// A rectangle with round corners, of which a box is a small stack.
struct Shape {
    /// Drawn in by `amount` on all sides, so that the corners stay concentric.
    Shape Inset(float amount) const { return {{rect.min + amount, rect.max - amount}, radius - amount}; }
    /// With its lower and upper edges moved up.
    Shape Shifted(float bottom, float top) const {
        return {{rect.min + Vec2(0, bottom), rect.max + Vec2(0, top)}, radius};
    }

    /// The largest rectangle that its corners leave whole.
    Rect Core() const { return Inset(std::max(radius, 0.0f) * 0.3f).rect; }

    Rect rect;
    float radius = 0;
};

/// Plain triangles are cheaper to fill than rounded ones, but take a draw call of their own.
bool IsLarge(const Rect& rect) {
    constexpr float leastSide = 500;
    return std::min(rect.Width(), rect.Height()) >= leastSide;
}

void NoteOpaqueIfUpright(DrawContext& context, const Rect& rect, const Mat4& transform) {
    if (transform[0].y != 0 || transform[1].x != 0) return;
    context.NoteOpaque({Vec2(TransformPoint(transform, Vec3(rect.min, 0))),
                        Vec2(TransformPoint(transform, Vec3(rect.max, 0)))});
}

class ShapePainter {
public:
    ShapePainter(DrawContext& target, const Mat4& pose) : context(target), transform(pose) {}

    void Paint(const Shape& shape, Color color) const { Paint(shape, color, color); }

    void Paint(const Shape& shape, Color top, Color bottom, float softness = 0) const {
        const Rect& rect = shape.rect;
        if (rect.IsEmpty()) return;
        const auto vertex = [&](Vec2 position, Vec2 uv) {
            const float height = InverseLerp(rect.min.y, rect.max.y, position.y);
            return FlatVertex{Vec3(position, 0), uv, Lerp(bottom, top, height)};
        };
        const float radius = std::clamp(shape.radius, 0.0f, std::min(rect.Width(), rect.Height()) / 2);

        // The four quarters of a disc make the corners, and its middle is stretched between them.
        const float reach = radius > 0 ? 1 + fringe / radius : 0;
        const std::array uvs{-reach, 0.0f, 0.0f, reach};
        const std::array stops{rect.min + radius * (1 - reach), rect.min + radius, rect.max - radius,
                               rect.max - radius * (1 - reach)};
        const auto at = [&](size_t x, size_t y) {
            return vertex({stops[x].x, stops[y].y}, {uvs[x], uvs[y]});
        };

        std::vector<FlatVertex> quads;
        for (size_t y = 0; y < 3; ++y) {
            for (size_t x = 0; x < 3; ++x) {
                if (stops[x + 1].x <= stops[x].x || stops[y + 1].y <= stops[y].y) continue;
                const bool isMiddle = x == 1 && y == 1;
                if (isMiddle && covered.Contains(stops[1]) && covered.Contains(stops[2])) continue;
                const std::array quad{at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)};
                if (isMiddle && IsLarge(rect)) {
                    context.Quads(nullptr, quad, transform);
                } else {
                    quads.insert(quads.end(), quad.begin(), quad.end());
                }
            }
        }
        context.RoundedQuads(quads, transform, Clamp01(softness));
    }

    /// What a later shape will hide. Leaving it out saves most of the pixels of a large panel.
    Rect covered;

private:
    DrawContext& context;
    const Mat4& transform;
};

float RimWidth(const Shape& face) {
    return std::clamp(std::min(face.rect.Width(), face.rect.Height()) * 0.04f, 2.0f, 6.0f);
}

void PaintShine(const ShapePainter& painter, const Shape& face, float strength) {
    // On round ends the shine is drawn in further, or its own tighter corners would poke out.
    Shape shine = face.Inset(2 * RimWidth(face));
    shine.radius = std::min(shine.radius, shine.rect.Height() / 2);
    const float height = std::min(shine.rect.Height() * 0.52f, 110.0f);
    const float tuck = std::max(shine.radius - height / 2, 0.0f);
    shine.rect = {{shine.rect.min.x + tuck * 0.5f, shine.rect.max.y - height},
                  {shine.rect.max.x - tuck * 0.5f, shine.rect.max.y - tuck * 0.18f}};
    painter.Paint(shine, white.WithAlpha(0.42f * strength), white.WithAlpha(0.03f * strength));
}

}  // namespace

Color EdgeTone(Color color) {
    return Deepened(Deepened(color, 1), 0.35f).WithAlpha(1);
}

void BoxStyle::Draw(DrawContext& context, const Rect& rect, const Mat4& transform, Color color) const {
    if (rect.IsEmpty()) return;
    const Color bottom = bottomColor ? bottomColor->WithAlpha(bottomColor->a * color.a) : color;
    const Shape outer{rect, std::min({radius, rect.Width() / 2, rect.Height() / 2})};
    const Shape body = outer.Inset(border);
    const Shape face = body.Shifted(std::max(lip, 0.0f), std::min(lip, 0.0f));
    const Shape inner = gloss > 0 ? face.Inset(RimWidth(face)) : face;

    ShapePainter painter(context, transform);
    const bool opaque = color.a == 1 && bottom.a == 1 && softness == 0 && context.Tint().a == 1;
    if (opaque) {
        painter.covered = inner.Core();
        NoteOpaqueIfUpright(context, body.Core(), transform);
    }
    if (shadow > 0) {
        const Color shade = uiShadowColor.WithAlpha(uiShadowColor.a * color.a);
        const Shape cast = outer.Inset(-shadow).Shifted(-shadow, -shadow);
        painter.Paint(cast, shade, shade, 2.2f * shadow / cast.radius);
    }
    if (border > 0) {
        const Color frame = borderColor.value_or(EdgeTone(color));
        painter.Paint(outer, frame.WithAlpha(frame.a * color.a));
    }
    if (lip != 0) painter.Paint(body, lip > 0 ? Deepened(bottom, 0.8f) : Deepened(color, 0.4f));
    if (gloss > 0) painter.Paint(face, Lightened(color, 0.65f * gloss), Lightened(bottom, 0.15f * gloss));

    painter.covered = {};
    painter.Paint(inner, Lightened(color, 0.16f * gloss), Deepened(bottom, 0.16f * gloss), softness);
    if (gloss > 0) PaintShine(painter, face, gloss * color.a);
}

}  // namespace engine
