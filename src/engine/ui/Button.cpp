/*
 * Runs a spring between rest and pressed, and squashes the object by it only while it is drawn.
 * Pointer events set `held`, OnUpdate moves the depth after it, BeginDraw applies the scale and
 * the disabled colour, and EndDraw puts both back. Neither `depth` nor `interactable` may change
 * between the two, as each tests them afresh.
 */
#include "engine/ui/Button.h"

#include <utility>

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"

namespace engine {
namespace {

const ComponentRegistration<Button> registration;

constexpr float springStiffness = 900;
constexpr float springDamping = 20;
constexpr float restingDepth = 0.002f;
/// The share of the squash that its width loses.
constexpr float widthSquash = 0.35f;

}  // namespace

void Button::Describe(Schema<Button>& schema) {
    schema.Field("onClick", &Button::onClick);
    schema.Field("interactable", &Button::interactable);
    schema.Field("squash", &Button::squash);
    schema.Field("disabledColor", &Button::disabledColor);
}

bool Button::IsInteractable() const {
    return interactable && UiGroup::AllowsInteraction(Owner());
}

void Button::Click() {
    for (const Call& call : onClick) Guard([&] { call.Invoke(); });
    clickedEvent.Raise();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    held = IsInteractable();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    held = false;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    // Asked again here, as the button or a group may have been switched off since the press.
    if (IsInteractable()) Click();
}

void Button::OnUpdate() {
    // Real time, as pause menus have buttons too.
    const float target = held ? 1 : 0;
    // The speed changes first and then moves the depth. Pressed from rest with a frame of 1/60 s,
    // the speed becomes 15 and the depth 0.25.
    depthSpeed += ((target - depth) * springStiffness - depthSpeed * springDamping) * Time::frameSeconds;
    depth += depthSpeed * Time::frameSeconds;
    // Ends the spring at exactly 0, the only depth at which BeginDraw leaves the scale alone.
    if (!held && std::abs(depth) + std::abs(depthSpeed) * Time::frameSeconds < restingDepth)
        depth = depthSpeed = 0;
}

void Button::OnDisable() {
    // Otherwise a button disabled while pressed would come back still squashed.
    held = false;
    depth = depthSpeed = 0;
}

void Button::BeginDraw(DrawContext& /*context*/) {
    if (const Handle<Image> image = Owner().Get<Image>(); image && !interactable) {
        colorBeforeDraw = std::exchange(image->color, disabledColor.WithAlpha(image->color.a));
    }
    if (depth == 0) return;
    scaleBeforeDraw = Owner().LocalScale();
    // With a squash of 0.12 at depth 1, the width is scaled by 0.958 and the height by 0.88.
    Owner().SetLocalScale(scaleBeforeDraw * (1.0f - Vec3(widthSquash, 1, 0) * squash * depth));
}

void Button::EndDraw(DrawContext& /*context*/) {
    if (depth != 0) Owner().SetLocalScale(scaleBeforeDraw);
    if (const Handle<Image> image = Owner().Get<Image>(); image && !interactable)
        image->color = colorBeforeDraw;
}

}  // namespace engine
