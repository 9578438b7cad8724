/*
 * Copies each saved switch into its flag in Constants and passes music and sound on to the
 * AudioManager as a mute, the reverse of the flag. All three are applied on the first frame, and
 * one alone when its button is pressed in the settings.
 */
#include "framework/ui/SettingsManager.h"

#include "engine/assets/ComponentRegistration.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"

namespace framework {
namespace {

const ComponentRegistration<SettingsManager> registration;

}  // namespace

bool SettingsManager::IsSwitchedOn(ToggleButtonType type) {
    return PlayerPrefs::GetBool(EnumName(type), true);
}

void SettingsManager::OnFirstFrame() {
    SetMusicState();
    SetSoundState();
    SetNotificationState();
}

void SettingsManager::SetMusicState() {
    Constants::musicEnabled = IsSwitchedOn(ToggleButtonType::Music);
    AudioManager::Instance()->MuteAllMusic(!Constants::musicEnabled);
}

void SettingsManager::SetSoundState() {
    Constants::soundEnabled = IsSwitchedOn(ToggleButtonType::Sound);
    AudioManager::Instance()->MuteAllSounds(!Constants::soundEnabled);
}

void SettingsManager::SetNotificationState() {
    // Nothing is muted here, so the flag is the whole effect.
    Constants::notificationsEnabled = IsSwitchedOn(ToggleButtonType::Notifications);
}

}  // namespace framework
