#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

/// A soft round shadow in its object's xz plane. Put the object a hair above the floor.
class BlobShadow : public Drawable {
public:
    static void Describe(Schema<BlobShadow>& schema);

    BlobShadow();

    void Draw(DrawContext& context) override;

    /// Across x and z, out to where nothing is left of it.
    Vec2 size{1};
    Color color{0.33f, 0.12f, 0.25f, 0.5f};
    /// If set, the shadow slides along its plane to stay under this object.
    Handle<Object> follow;
    /// If above zero, the shadow dwindles as `follow` rises, and is gone at this height over the plane.
    float fadeHeight = 0;
};

}  // namespace engine
