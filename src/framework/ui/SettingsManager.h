#pragma once

#include "framework/core/Identifiers.h"
#include "framework/core/Singleton.h"

namespace framework {

/// Turns the three saved switches into their flags in Constants, and mutes what is switched off.
class SettingsManager : public Singleton<SettingsManager> {
public:
    /// A switch is on until it has been pressed.
    static bool IsSwitchedOn(ToggleButtonType type);

    void SetMusicState();
    void SetSoundState();
    void SetNotificationState();

private:
    void OnFirstFrame() override;
};

}  // namespace framework
