#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that is on or off, and shows one of two objects for it.
class Toggle : public Button {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    /// On a real change, raises `valueChangedEvent`.
    void SetOn(bool value) { Change(value, true); }
    void SetOnSilently(bool value) { Change(value, false); }

    void Click() override;

    Channel<bool> valueChangedEvent;

private:
    void OnEnable() override { ShowState(); }
    void Change(bool value, bool notify);
    void ShowState();

    bool isOn = false;
    Handle<Object> shownWhenOn;
    Handle<Object> shownWhenOff;
};

}  // namespace engine
