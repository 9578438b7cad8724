#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/ComponentRegistration.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {

const ComponentRegistration<AudioSource> registration;

AudioSystem& Audio() {
    return World::GetSystem<AudioSystem>();
}

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip);
    schema.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    schema.Field("loop", &AudioSource::loop);
    schema.Operation("Play", &AudioSource::Play);
    schema.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(Asset<AudioClip> value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    voice = Audio().StartVoice(*clip, HeardVolume(), loop);
    started = true;
    startTime = Audio().Now();
    if (!muted) playedEvent.Raise(clip->Name());
}

void AudioSource::Stop() {
    started = false;
    if (voice != 0) Audio().Voices().Stop(std::exchange(voice, 0));
}

bool AudioSource::IsPlaying() const {
    return started && (loop || Audio().Now() < startTime + clip->Length());
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    AdjustVoice();
}

void AudioSource::SetLoop(bool value) {
    // What has ended stays ended, and a loop that is released plays out its present round.
    started = IsPlaying();
    if (started) startTime = Audio().Now() - std::fmod(Audio().Now() - startTime, clip->Length());
    loop = value;
    AdjustVoice();
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    AdjustVoice();
}

// A minimised game runs no frames, so the system cannot wait for its next step to hear of the pause.
void AudioSource::OnPause(bool /*paused*/) {
    Audio().FollowPause();
}

void AudioSource::AdjustVoice() const {
    if (voice != 0) Audio().Voices().Adjust(voice, HeardVolume(), loop);
}

}  // namespace engine
