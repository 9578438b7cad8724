#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Template.h"
#include "engine/model/MeshData.h"
#include "engine/render/DrawContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "minigames/popit/BubbleLayout.h"

namespace minigames {
namespace {

/// Covers a toy's body with bubbles. It marks each place with a sprite on both faces: a dome for the picture
/// on the shelf, or a dimple under a real `bubble`, which it makes below `holder`.
class BubbleField : public Drawable {
public:
    static void Describe(Schema<BubbleField>& schema) {
        schema.Required("body", &BubbleField::body);
        schema.Required("sprite", &BubbleField::sprite);
        schema.Field("bubble", &BubbleField::bubble);
        schema.Field("holder", &BubbleField::holder);
    }

    void Draw(DrawContext& context) override {
        constexpr float lift = 0.004f;
        for (const BubbleLayout::Bubble& place : Layout().bubbles) {
            const Rect square = Rect::Around(Vec2(place.position), Vec2(2 * Layout().radius));
            for (const float face : {-1.0f, 1.0f}) {
                const Mat4 surface = PoseMatrix({0, 0, face * (place.position.z + lift)}, {}, Vec3(1));
                context.DrawSprite(&*sprite, square, Owner().WorldMatrix() * surface);
            }
        }
    }

    std::optional<Bounds> WorldBounds() const override {
        return Bounds{body->boundsMin, body->boundsMax}.Transformed(Owner().WorldMatrix());
    }

private:
    void OnWake() override {
        if (!bubble) return;
        constexpr float domeHeightPerRadius = 1.05f;
        constexpr float shareOfDimple = 0.97f;
        const float radius = Layout().radius;
        for (const BubbleLayout::Bubble& place : Layout().bubbles) {
            Object& made = bubble->Instantiate(holder);
            made.SetLocalPosition({Vec2(place.position), 0});
            // Sunk into the body, it just fills its dimple where it comes out.
            const float depth = place.position.z + radius * domeHeightPerRadius;
            const float width =
                radius * shareOfDimple / std::sqrt(1 - std::pow(place.position.z / depth, 2.0f));
            made.SetLocalScale({width, width, depth});
            made.Get<MeshRenderer>()->color = Lerp(place.color, Color(), 0.12f);
        }
    }

    /// Worked out when first needed, as most of the shelf is out of sight.
    const BubbleLayout& Layout() {
        if (!layout) layout = BubbleLayout::For(*body);
        return *layout;
    }

    Asset<MeshData> body;
    Asset<Sprite> sprite;
    Asset<Template> bubble;
    Handle<Object> holder;
    std::optional<BubbleLayout> layout;
};

const ComponentRegistration<BubbleField> registration;

}  // namespace
}  // namespace minigames
