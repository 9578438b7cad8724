/*
 * Plays music by catalogue entry: a track is looked up, loaded on first use through the
 * AddressableManager, and faded by a sequence that sets its volume frame by frame. PlayMusicTrack
 * first fades out what is playing, then fades the wanted track in or asks for its load. The cache
 * holds the loaded sources and the loads under way, while `fades` tells a track that is on its way
 * out from one that plays steadily.
 */
#include "framework/audio/MusicController.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Data.h"
#include "engine/audio/AudioSource.h"
#include "framework/assets/AddressableManager.h"
#include "framework/core/Constants.h"

namespace framework {
namespace {

const ComponentRegistration<MusicController> registration;

Sequence Fade(Handle<AudioSource> source, float target, float seconds) {
    // Read once, as each step is worked out from the starting volume and not from the current one.
    // With `seconds` at 1 and frames of 0.25 s, progress reaches 1 in the fourth pass.
    const float start = source->Volume();
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() / seconds;
        source->SetVolume(MoveTowards(start, target, SmoothStep(0, 1, progress)));
        co_await NextFrame();
    }
    source->SetVolume(target);
}

Sequence MusicFadeIn(Handle<AudioSource> source, float target, float seconds, bool fadeFromZero) {
    // Without `fadeFromZero` nothing starts the source here, so it has to be playing already and
    // goes on from its present volume.
    if (fadeFromZero) {
        source->SetVolume(0);
        source->Play();
    }
    co_await Fade(source, target, seconds);
}

Sequence MusicFadeOut(Handle<AudioSource> source, float target, float seconds) {
    co_await Fade(source, target, seconds);
    // A fade that ends above zero leaves the track playing.
    if (target <= 0) source->Stop();
}

}  // namespace

void MusicContainer::MusicTracks::Describe(Schema<MusicTracks>& schema) {
    schema.Required("trackId", &MusicTracks::trackId);
    schema.Required("addressablePath", &MusicTracks::addressablePath);
    schema.Field("trackVolume", &MusicTracks::trackVolume);
    schema.Field("loopTrack", &MusicTracks::loopTrack);
}

MusicContainer MusicContainer::Load(const std::string& address) {
    return LoadData<MusicContainer>(address);
}

void MusicContainer::Describe(Schema<MusicContainer>& schema) {
    schema.Field("musicTracks", &MusicContainer::musicTracks);
}

void MusicController::Describe(Schema<MusicController>& schema) {
    schema.Field("musicContainer", &MusicController::musicContainer);
}

const MusicContainer::MusicTracks* MusicController::ReturnMusicTrack(MusicList trackId) const {
    const auto& tracks = musicContainer->musicTracks;
    const auto track = std::ranges::find(tracks, trackId, &MusicContainer::MusicTracks::trackId);
    return track == tracks.end() ? nullptr : &*track;
}

void MusicController::PlayMusicTrack(MusicList trackId) {
    const MusicContainer::MusicTracks* track = ReturnMusicTrack(trackId);
    const Handle<AudioSource> source = activeMusic.Find(trackId);
    const bool isPlaying = source && source->IsPlaying();
    // For a track that has never been faded, the lookup adds an entry with `fadesOut` false, so a
    // steadily playing track is left alone.
    if (!track || (isPlaying && !fades[trackId].fadesOut)) return;
    // Has to come before the load, because it cancels the pending play of every listed track, this
    // one included. If this track is still playing, it also gets a new fade-out, which the fade-in
    // below replaces.
    StopAllMusicTracks();

    if (source) {
        if (!Constants::musicEnabled) source->SetMuted(true);
        PlayMusicWithFadeIn(trackId, crossFadeSeconds, !isPlaying);
    } else {
        AddressableManager::Instance()->LoadAndPlayMusic(track->addressablePath, Owner(), activeMusic,
                                                         trackId, track->trackVolume, track->loopTrack);
    }
}

void MusicController::PlayMusicWithFadeIn(MusicList trackId, float fadeSpeed, bool fadeFromZero) {
    const Handle<AudioSource> source = activeMusic.Find(trackId);
    if (!source) return;
    StartFade(trackId, MusicFadeIn(source, ReturnMusicTrack(trackId)->trackVolume, fadeSpeed, fadeFromZero),
              false);
}

void MusicController::PlayMusicWithFadeOut(MusicList trackId, float fadeSpeed, float fadeValue) {
    // Comes before the lookup, as a track that is still loading has no source to find.
    activeMusic.CancelPendingPlay(trackId);
    const Handle<AudioSource> source = activeMusic.Find(trackId);
    if (!source || !source->IsPlaying()) return;
    // A track of volume 0.75 with a `fadeValue` of 0.25 goes down to 0.5 and plays on; with 1 the
    // result is held at 0 and the track stops.
    const float target = std::max(ReturnMusicTrack(trackId)->trackVolume - fadeValue, 0.0f);
    StartFade(trackId, MusicFadeOut(source, target, fadeSpeed), true);
}

void MusicController::StartFade(MusicList trackId, Sequence fade, bool fadesOut) {
    // Two running fades would both write the volume in each frame, so the old one is ended first.
    fades[trackId].sequence.Stop();
    fades[trackId] = {Start(std::move(fade)), fadesOut};
}

void MusicController::StopMusicTrack(MusicList trackId) {
    activeMusic.CancelPendingPlay(trackId);
    if (const Handle<AudioSource> source = activeMusic.Find(trackId)) source->Stop();
}

void MusicController::StopAllMusicTracks() {
    for (const MusicContainer::MusicTracks& track : musicContainer->musicTracks) {
        // Taking off 1 brings a track of volume 1 or less to silence, so its source stops once the
        // fade is over.
        PlayMusicWithFadeOut(track.trackId, crossFadeSeconds, 1);
    }
}

void MusicController::SetMusicMuteState(bool state) {
    for (const auto& [trackId, source] : activeMusic.loaded) source->SetMuted(state);
}

void MusicController::SetMusicVolumeWhenAnimationPlays(float volume) {
    for (const auto& [trackId, source] : activeMusic.loaded) source->SetVolume(volume);
}

void MusicController::ResetMusicVolume() {
    for (const auto& [trackId, source] : activeMusic.loaded)
        source->SetVolume(ReturnMusicTrack(trackId)->trackVolume);
}

}  // namespace framework
