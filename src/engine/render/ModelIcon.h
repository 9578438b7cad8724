#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

/// A model as a picture on a canvas: centred on its object, scaled to a size whatever its own, and turned
/// to face the viewer. It stays in its rest pose and makes no bones.
class ModelIcon : public MeshRenderer {
public:
    static void Describe(Schema<ModelIcon>& schema);

    /// Of the model's longest side, in the object's units.
    float size = 200;
    /// Degrees: how far its top tips towards the viewer, and how far it is turned about its own upright.
    float tilt = 15;
    float turn = 0;

private:
    Mat4 ModelMatrix() const override;
    bool UsesBones() const override { return false; }
    const Bounds& BodyBounds() const;

    mutable const MeshData* measuredModel = nullptr;
    mutable Bounds bodyBounds;
};

}  // namespace engine
