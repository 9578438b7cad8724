#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Skeleton.h"

namespace engine {

struct MeshDraw;

/// Shows a model. The model's bones become objects below this one, to be animated and to carry
/// attachments; a model that borrows its skeleton follows the nearest objects of its bones' names.
class MeshRenderer : public Drawable {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    const Asset<MeshData>& Model() const { return model; }
    /// Replaces the old model's bones, and whatever hangs from them, with the new one's.
    void SetModel(Asset<MeshData> newModel);

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Draw(DrawContext& context) override;
    /// `width` is in logical pixels.
    void DrawOutline(DrawContext& context, Color outlineColor, float width) const;
    std::optional<Bounds> WorldBounds() const override;

    /// Multiplies the model's colours; its alpha fades the model as one solid.
    Color color;
    /// Covers the model's own colours as far as its alpha says, and keeps the shading.
    Color paint{1, 1, 1, 0};
    /// At 1 the model shows its colours unlit, also at night.
    float glow = 0;
    /// For the parts whose slot has no entry in `materials`.
    Asset<Material> material;
    /// By the model's slot names.
    std::map<std::string, Asset<Material>> materials;

protected:
    /// From the model's space to the world, for a model without bones.
    virtual Mat4 ModelMatrix() const { return Owner().WorldMatrix(); }
    virtual bool UsesBones() const { return true; }

private:
    void OnBuilt() override;
    void MakeSkeleton();
    MeshDraw Posed() const;
    void Dress(MeshDraw& draw) const;

    Asset<MeshData> model;
    mutable std::optional<Skeleton> skeleton;
};

}  // namespace engine
