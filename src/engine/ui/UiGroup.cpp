/*
 * Tints the drawing of a subtree between BeginDraw and EndDraw, and finds out whether an object
 * may be used by asking the groups from it up to the root.
 */
#include "engine/ui/UiGroup.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/DrawContext.h"

namespace engine {
namespace {

const ComponentRegistration<UiGroup> registration;

}  // namespace

void UiGroup::Describe(Schema<UiGroup>& schema) {
    schema.Field("alpha", &UiGroup::alpha);
    schema.Field("tint", &UiGroup::tint);
    schema.Field("interactable", &UiGroup::interactable);
    schema.Field("blocksTaps", &UiGroup::blocksTaps);
}

bool UiGroup::AllowsInteraction(const Object& object) {
    const Handle<UiGroup> group = object.Get<UiGroup>();
    // A disabled group forbids nothing, but the groups above it still count.
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void UiGroup::BeginDraw(DrawContext& context) {
    context.PushTint(tint.WithAlpha(tint.a * Clamp01(alpha)));
}

void UiGroup::EndDraw(DrawContext& context) {
    context.PopTint();
}

}  // namespace engine
