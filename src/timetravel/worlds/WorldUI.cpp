/*
 * Switches a world's close button and throbs its gift box whenever another part of the game raises
 * the matching channel.
 */
#include "timetravel/worlds/WorldUI.h"

#include "engine/animation/Tween.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Constants.h"

namespace timetravel {
namespace {

const ComponentRegistration<WorldUI> registration;

}  // namespace

void WorldUI::Describe(Schema<WorldUI>& schema) {
    schema.Required("box", &WorldUI::box);
    schema.Required("closeButtonObj", &WorldUI::closeButtonObj);
}

void WorldUI::OnEnable() {
    // On a fresh visit the button comes with the end of the arrival.
    SetCloseButtonState(Constants::fromSwingfall);
    // The channels are static and outlive this component, so each Add here needs its Remove in
    // OnDisable.
    animateWorldBoxEvent.Add(this, &WorldUI::AnimateBox);
    setCloseButtonEvent.Add(this, &WorldUI::SetCloseButtonState);
}

void WorldUI::OnDisable() {
    animateWorldBoxEvent.Remove(this);
    setCloseButtonEvent.Remove(this);
}

void WorldUI::AnimateBox() {
    Tween::Scale(box, 1.25f, 0.5f).WithEase(Ease::InOutSine).BackAndForth();
}

}  // namespace timetravel
