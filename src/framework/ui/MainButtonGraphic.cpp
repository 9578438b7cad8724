/*
 * Switches the look of a room button through the parent of its highlight, and does nothing for a
 * button that has no highlight.
 */
#include "framework/ui/MainButtonGraphic.h"

#include "engine/assets/ComponentRegistration.h"

namespace framework {
namespace {

constexpr float currentRoomLift = 25;

}  // namespace

void MainButtonGraphic::Describe(Schema<MainButtonGraphic>& schema) {
    schema.Required("referenceId", &MainButtonGraphic::referenceId);
    schema.Field("activeEffect", &MainButtonGraphic::activeEffect);
}

void MainButtonGraphic::SetCurrent(bool current) const {
    if (!activeEffect) return;
    activeEffect->SetActive(current);
    // Zero puts the parent back down, so repeated calls don't add up the lift.
    activeEffect->Parent()->SetLocalPosition({0, current ? currentRoomLift : 0, 0});
}

void MainButtonGraphic::SetShown(bool shown) const {
    if (activeEffect) activeEffect->Parent()->SetActive(shown);
}

}  // namespace framework
