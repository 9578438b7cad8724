#pragma once

#include "framework/audio/MusicController.h"
#include "framework/audio/SoundController.h"
#include "framework/core/Singleton.h"

namespace framework {

/// How every feature plays sounds and music. It hands the work to the two controllers among its children.
class AudioManager : public Singleton<AudioManager> {
public:
    static void Describe(Schema<AudioManager>& schema);

    /// An animation sound is the pet's voice: it lowers the music until the pet is idle again.
    void PlaySound(SoundList soundId, bool isAnimationSound = false);
    void PlaySound(SoundList soundId, float delay, bool isAnimationSound);
    void StopSound(SoundList soundId);
    void StopAllSounds();
    void MuteAllSounds(bool state);

    void PlayMusic(MusicList trackId);
    void PlayMusicFadeIn(MusicList trackId, float fadeSpeed, bool fadeFromZero);
    void PlayMusicFadeOut(MusicList trackId, float fadeSpeed, float fadeValue);
    void StopAllMusic();
    void MuteAllMusic(bool state);
    void ResetMusicVolumeToInitState();

    Handle<SoundController> soundController;
    Handle<MusicController> musicController;

private:
    void OnWake() override;

    void PlayEffect(SoundList soundId) { PlaySound(soundId); }
};

/// Short for the manager's own. They do nothing where there is no manager, as in a content preview.
void PlaySound(SoundList sound);
void StopSound(SoundList sound);
void StopAllSounds();

}  // namespace framework
