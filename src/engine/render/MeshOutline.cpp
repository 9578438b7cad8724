/*
 * Looks up the mesh renderers on its object and below at each draw and has them record their own
 * borders.
 */
#include "engine/render/MeshOutline.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

const ComponentRegistration<MeshOutline> registration;

}  // namespace

void MeshOutline::Describe(Schema<MeshOutline>& schema) {
    schema.Field("color", &MeshOutline::color);
    schema.Field("width", &MeshOutline::width);
}

void MeshOutline::Draw(DrawContext& context) {
    for (const Handle<MeshRenderer>& renderer : Owner().GetAllInChildren<MeshRenderer>()) {
        // A renderer that is switched off shows no model, so it gets no border either.
        if (renderer->IsActiveAndEnabled()) renderer->DrawOutline(context, color, width);
    }
}

}  // namespace engine
