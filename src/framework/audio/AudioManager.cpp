/*
 * Forwards requests for sounds and music to a sound controller and a music controller, both looked
 * up once on waking. Requests come in through the singleton's methods, through the operations
 * named in the schema, or through free functions that look the manager up first; animation clips
 * reach those functions by sound name. The manager keeps no playback state of its own and adds
 * only the lowering of the music under animation sounds.
 */
#include "framework/audio/AudioManager.h"

#include "engine/animation/AnimationHooks.h"
#include "engine/assets/ComponentRegistration.h"

namespace framework {
namespace {

const ComponentRegistration<AudioManager> registration;

// Clips name their sounds as the SoundList does.
const Registered<ClipSoundPlayer> clipSounds({
    .knows = [](std::string_view name) { return ParseEnum<SoundList>(name).has_value(); },
    .play =
        [](std::string_view name) {
            // A name that is no SoundList enumerator is passed over, by the same test that `knows`
            // applies.
            if (const std::optional<SoundList> sound = ParseEnum<SoundList>(name)) PlaySound(*sound);
        },
});

// An absolute volume, not a share: a track at 1 and a track at 0.5 both drop to 0.12.
constexpr float dippedMusicVolume = 0.12f;

}  // namespace

void AudioManager::Describe(Schema<AudioManager>& schema) {
    // PlaySound is overloaded, so PlayEffect stands in for it with a single signature.
    schema.Operation("PlaySound", &AudioManager::PlayEffect);
    schema.Operation("StopSound", &AudioManager::StopSound);
    schema.Operation("PlayMusic", &AudioManager::PlayMusic);
    schema.Operation("ResetMusicVolumeToInitState", &AudioManager::ResetMusicVolumeToInitState);
}

void AudioManager::OnWake() {
    Singleton::OnWake();
    // Both controllers have to be among the children by now, since the methods use these handles
    // without a check.
    soundController = Owner().GetInChildren<SoundController>();
    musicController = Owner().GetInChildren<MusicController>();
}

void AudioManager::PlaySound(SoundList soundId, bool isAnimationSound) {
    if (isAnimationSound) musicController->SetMusicVolumeWhenAnimationPlays(dippedMusicVolume);
    soundController->PlaySound(soundId);
}

void AudioManager::PlaySound(SoundList soundId, float delay, bool isAnimationSound) {
    // The music drops at once, not when the delay has passed and the sound begins.
    if (isAnimationSound) musicController->SetMusicVolumeWhenAnimationPlays(dippedMusicVolume);
    soundController->PlaySoundWithDelay(soundId, delay);
}

void AudioManager::StopSound(SoundList soundId) {
    soundController->StopSound(soundId);
}

void AudioManager::StopAllSounds() {
    soundController->StopAllSounds();
}

void AudioManager::MuteAllSounds(bool state) {
    soundController->SetSoundsMuteState(state);
    Log::Info("Mute all sounds");
}

void AudioManager::PlayMusic(MusicList trackId) {
    musicController->PlayMusicTrack(trackId);
}

void AudioManager::PlayMusicFadeIn(MusicList trackId, float fadeSpeed, bool fadeFromZero) {
    musicController->PlayMusicWithFadeIn(trackId, fadeSpeed, fadeFromZero);
}

void AudioManager::PlayMusicFadeOut(MusicList trackId, float fadeSpeed, float fadeValue) {
    musicController->PlayMusicWithFadeOut(trackId, fadeSpeed, fadeValue);
}

void AudioManager::StopAllMusic() {
    musicController->StopAllMusicTracks();
}

void AudioManager::MuteAllMusic(bool state) {
    musicController->SetMusicMuteState(state);
}

void AudioManager::ResetMusicVolumeToInitState() {
    musicController->ResetMusicVolume();
}

void PlaySound(SoundList sound) {
    if (const Handle<AudioManager> audio = AudioManager::TryGetInstance()) audio->PlaySound(sound);
}

void StopSound(SoundList sound) {
    if (const Handle<AudioManager> audio = AudioManager::TryGetInstance()) audio->StopSound(sound);
}

void StopAllSounds() {
    if (const Handle<AudioManager> audio = AudioManager::TryGetInstance()) audio->StopAllSounds();
}

}  // namespace framework
