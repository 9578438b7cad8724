/*
 * Plays sound effects by catalogue entry, silencing the stoppable ones before a new one starts. A
 * sound that is already loaded is restarted from its cached source; otherwise the
 * AddressableManager loads and plays it. Stopping therefore has two sides: it cancels the play of
 * a load under way and stops a source that exists.
 */
#include "framework/audio/SoundController.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Data.h"
#include "engine/audio/AudioSource.h"
#include "framework/assets/AddressableManager.h"
#include "framework/core/Constants.h"

namespace framework {
namespace {

const ComponentRegistration<SoundController> registration;

}  // namespace

void SoundContainer::Sounds::Describe(Schema<Sounds>& schema) {
    schema.Required("soundId", &Sounds::soundId);
    schema.Required("addressablePath", &Sounds::addressablePath);
    schema.Field("soundVolume", &Sounds::soundVolume);
    schema.Field("isUnstopable", &Sounds::isUnstopable);
    schema.Field("loopSound", &Sounds::loopSound);
}

SoundContainer SoundContainer::Load(const std::string& address) {
    return LoadData<SoundContainer>(address);
}

void SoundContainer::Describe(Schema<SoundContainer>& schema) {
    schema.Field("sounds", &SoundContainer::sounds);
}

void SoundController::Describe(Schema<SoundController>& schema) {
    schema.Field("soundContainer", &SoundController::soundContainer);
    schema.Operation("PlaySound", &SoundController::PlaySound);
}

const SoundContainer::Sounds* SoundController::ReturnSound(SoundList soundId) const {
    const auto sound = std::ranges::find(soundContainer->sounds, soundId, &SoundContainer::Sounds::soundId);
    return sound == soundContainer->sounds.end() ? nullptr : &*sound;
}

void SoundController::PlaySound(SoundList soundId) {
    const SoundContainer::Sounds* sound = ReturnSound(soundId);
    if (!sound) return;
    // Has to come before the load below, since it cancels pending plays, and a request already
    // made for this sound would be silenced too.
    StopAllSounds();

    if (const Handle<AudioSource> source = activeSounds.Find(soundId)) {
        // StopAllSounds passes over an unstoppable sound, so it is stopped here to start again
        // from the beginning.
        source->Stop();
        if (!Constants::soundEnabled) source->SetMuted(true);
        source->Play();
    } else {
        AddressableManager::Instance()->LoadAndPlaySound(sound->addressablePath, Owner(), activeSounds,
                                                         soundId, sound->soundVolume, sound->loopSound);
    }
}

void SoundController::PlaySoundWithDelay(SoundList soundId, float delay) {
    Start(SoundWithDelay(soundId, delay));
}

Sequence SoundController::SoundWithDelay(SoundList soundId, float delay) {
    // Other sounds play on during the wait, as PlaySound silences them only afterwards. A sound
    // still waiting is in neither the cache nor the pending loads, so StopSound does not reach it.
    co_await Seconds(delay);
    PlaySound(soundId);
}

// Stops an unstoppable sound as well; that flag is looked at only by StopAllSounds.
void SoundController::StopSound(SoundList soundId) {
    activeSounds.CancelPendingPlay(soundId);
    if (const Handle<AudioSource> source = activeSounds.Find(soundId)) source->Stop();
}

void SoundController::StopAllSounds() {
    for (const SoundContainer::Sounds& sound : soundContainer->sounds) {
        if (!sound.isUnstopable) StopSound(sound.soundId);
    }
}

void SoundController::SetSoundsMuteState(bool state) {
    // Reaches loaded sources only, which is why PlaySound checks the setting again for a cached
    // one.
    for (const auto& [soundId, source] : activeSounds.loaded) source->SetMuted(state);
}

}  // namespace framework
