/*
 * Clips all that is drawn between BeginDraw and EndDraw to the owner's rectangle on screen; each
 * push needs its pop.
 */
#include "engine/ui/Mask.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

const ComponentRegistration<Mask> registration;

}  // namespace

void Mask::BeginDraw(DrawContext& context) {
    context.PushClip(UiRect::OnScreen(Owner()));
}

void Mask::EndDraw(DrawContext& context) {
    context.PopClip();
}

}  // namespace engine
