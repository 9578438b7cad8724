/*
 * Draws the canvas's object and its active descendants depth first, and keeps the canvas centred
 * on the screen. At each object the enabled modifiers begin, its drawables draw, its children
 * follow, and the modifiers end, so a modifier affects the whole subtree.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

const ComponentRegistration<Canvas> registration;

void DrawTree(const Object& object, DrawContext& context) {
    // Collected once, so that EndDraw reaches exactly those that began, even if one is disabled in
    // between.
    std::vector<DrawModifier*> modifiers;
    for (const auto& component : object.Components()) {
        auto* modifier = dynamic_cast<DrawModifier*>(component.get());
        if (modifier && component->IsEnabled()) modifiers.push_back(modifier);
    }

    for (DrawModifier* modifier : modifiers) modifier->BeginDraw(context);
    for (const auto& component : object.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (drawable && drawable->IsEnabled()) Guard([&] { drawable->Draw(context); });
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (object.Child(index).IsActiveSelf()) DrawTree(object.Child(index), context);
    }
    // Ends in reverse order, so that nested changes unwind like a stack.
    for (; !modifiers.empty(); modifiers.pop_back()) modifiers.back()->EndDraw(context);
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("order", &Canvas::order);
}

void Canvas::DrawOverlay(DrawContext& context) {
    DrawTree(Owner(), context);
}

bool Canvas::IsOutermost() const {
    const Handle<Object> parent = Owner().Parent();
    // The search starts at the parent, so that this canvas does not count itself.
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::FitToScreen() {
    // On a screen of 1080 by 1920 this is (540, 960).
    const Vec3 center(Screen::Size() / 2.0f, 0);
    if (Owner().Position() != center) Owner().SetPosition(center);
}

void Canvas::OnEnable() {
    FitToScreen();
    World::GetSystem<UiSystem>().Add(*this);
}

}  // namespace engine
