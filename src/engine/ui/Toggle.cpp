/*
 * Keeps an on-off state, shows the object that goes with it, and switches off the other toggles of
 * a group.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

const ComponentRegistration<Toggle> registration;

}  // namespace

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Field("isOn", &Toggle::isOn);
    schema.Field("shownWhenOn", &Toggle::shownWhenOn);
    schema.Field("shownWhenOff", &Toggle::shownWhenOff);
    schema.Inherit<Button>();
}

void Toggle::Click() {
    // In a group a tap can only switch on, so the toggle that is on stays on.
    SetOn(!isOn || Owner().GetInParents<ToggleGroup>());
    Button::Click();
}

void Toggle::Change(bool value, bool notify) {
    if (value == isOn) return;
    isOn = value;
    ShowState();
    // The others are changed with false and so do not come back here. Their events are raised
    // before this one's.
    if (const Handle<ToggleGroup> group = Owner().GetInParents<ToggleGroup>(); group && value) {
        for (const Handle<Toggle>& other : group->Toggles()) {
            if (other && other.Get() != this) other->Change(false, notify);
        }
    }
    if (notify) valueChangedEvent.Raise(value);
}

void Toggle::ShowState() {
    if (shownWhenOn) shownWhenOn->SetActive(isOn);
    if (shownWhenOff) shownWhenOff->SetActive(!isOn);
}

}  // namespace engine
