#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace progression {

/// The picture of the coins or the candy in a reward ceremony. It pops out of the gift box, hovers over its
/// amount, and when it is collected sends a stream of small copies flying to the HUD. It pays nothing itself.
class CurrencyPrize : public Component {
public:
    static void Describe(Schema<CurrencyPrize>& schema);

    /// Ends when the picture is at its full size and the amount shows.
    Sequence ScaleUpBallanceObjects(int amount);
    /// Ends some time after the last copy has arrived.
    Sequence FlyAway();

private:
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }

    void Reset();
    void Launch(SpriteRenderer& copy) const;

    Handle<SpriteRenderer> picture;
    Handle<SpriteRenderer> glow;
    Handle<Text> amountText;
    Vec3 startPosition;
    Vec3 endPosition;
    float endScale = 1;

    /// The parent of the small copies, in whose space their rest position and path lie.
    Handle<Object> copies;
    Vec3 restPosition;
    std::vector<Vec3> path;
};

}  // namespace progression
