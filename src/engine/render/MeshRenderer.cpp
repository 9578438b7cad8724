/*
 * Records a model as one MeshDraw for each of its parts. Posed gives what the parts share, namely
 * matrix, skin and bounds, and Dress adds the texture and colours of a single part. The skeleton
 * belongs to the current model, so it is made when the object is built and again when the model is
 * replaced.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/model/MeshData.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderPass.h"

namespace engine {

namespace {

const ComponentRegistration<MeshRenderer> registration;

}  // namespace

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Field("model", &MeshRenderer::model);
    schema.Field("color", &MeshRenderer::color);
    schema.Property("alpha", &MeshRenderer::Alpha, &MeshRenderer::SetAlpha);
    schema.Field("paint", &MeshRenderer::paint);
    schema.Field("glow", &MeshRenderer::glow);
    schema.Field("material", &MeshRenderer::material);
    schema.Field("materials", &MeshRenderer::materials);
    schema.Field("sortingOrder", &MeshRenderer::sortingOrder);
}

void MeshRenderer::SetModel(Asset<MeshData> newModel) {
    if (skeleton) skeleton->RemoveBones();
    // MakeSkeleton makes nothing for a model without bones, so without this reset the old skeleton
    // would go on posing the new model.
    skeleton.reset();
    model = std::move(newModel);
    MakeSkeleton();
}

void MeshRenderer::OnBuilt() {
    MakeSkeleton();
    for (const auto& [slot, worn] : materials) {
        // A slot name that no part has fails here instead of being ignored; without a model
        // nothing is checked.
        if (model && std::ranges::count(model->subMeshes, slot, &SubMesh::slot) == 0) {
            throw ContentError(fmt::format("the model \"{}\" has no slot \"{}\"", model.Address(), slot));
        }
    }
}

void MeshRenderer::MakeSkeleton() {
    if (model && UsesBones() && !model->bones.empty()) skeleton.emplace(*model, Owner());
}

std::optional<Bounds> MeshRenderer::WorldBounds() const {
    if (!model) return std::nullopt;
    if (skeleton) return skeleton->WorldBounds();
    return Bounds{model->boundsMin, model->boundsMax}.Transformed(ModelMatrix());
}

void MeshRenderer::Draw(DrawContext& context) {
    if (!model) return;
    const MeshDraw posed = Posed();
    for (std::size_t part = 0; part < model->subMeshes.size(); ++part) {
        MeshDraw draw = posed;
        draw.part = part;
        Dress(draw);
        context.DrawMesh(draw);
    }
}

void MeshRenderer::DrawOutline(DrawContext& context, Color outlineColor, float width) const {
    if (!model || width <= 0) return;
    MeshDraw draw = Posed();
    // The border fades with the model: an outline alpha of 0.5 on a model at 0.5 gives 0.25.
    draw.tint = outlineColor.WithAlpha(outlineColor.a * color.a);
    draw.outlineWidth = width;
    for (; draw.part < model->subMeshes.size(); ++draw.part) {
        if (!model->subMeshes[draw.part].translucent) context.DrawMesh(draw);
    }
}

// Needs a model, which both callers check first; WorldBounds then has a value too.
MeshDraw MeshRenderer::Posed() const {
    return {.mesh = &*model,
            .transform = ModelMatrix(),
            .skin = skeleton ? skeleton->Skin() : std::span<const Mat4>(),
            .worldBounds = *WorldBounds()};
}

void MeshRenderer::Dress(MeshDraw& draw) const {
    const SubMesh& part = model->subMeshes[draw.part];
    const auto slot = materials.find(part.slot);
    // An entry for the slot replaces `material` altogether: an empty entry gives the default look
    // and does not fall back.
    const Asset<Material>& worn = slot == materials.end() ? material : slot->second;
    const Material look = worn ? *worn : Material{};

    const Asset<Sprite> picture = look.texture ? look.texture : Asset<Sprite>(part.texture);
    draw.texture = picture ? &picture->WholeTexture() : nullptr;
    draw.tint = color * look.color;
    // The renderer's own paint wins as soon as its alpha is above 0; the two are not mixed.
    draw.paint = paint.a > 0 ? paint : look.paint;
    draw.glow = std::max(glow, look.glow);
}

}  // namespace engine
