/*
 * Counts the unpaused frames that serve as the sources' clock, and hands their clips to the mixer
 * as voices.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/VorbisStream.h"
#include "platform/AudioDevice.h"

namespace engine {

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice() {
    auto& system = World::GetSystem<AudioSystem>();
    system.device = std::make_unique<platform::AudioDevice>(
        audioSampleRate, [&mixer = system.mixer](std::span<float> samples) { mixer.Mix(samples); });
    // A device that did not open is dropped, so a null pointer is the one sign of silence that
    // StartVoice and FollowPause test.
    if (!system.device->IsOpen()) system.device.reset();
}

void AudioSystem::Step() {
    // Comes before the count, so that the step on which a pause is noticed no longer adds to the
    // clock.
    FollowPause();
    if (!paused) ++frames;
}

double AudioSystem::Now() const {
    return static_cast<double>(frames) / Time::framesPerSecond;
}

void AudioSystem::FollowPause() {
    if (paused == World::Current().IsPaused()) return;
    paused = !paused;
    if (device) device->SetPaused(paused);
}

Mixer::VoiceId AudioSystem::StartVoice(const AudioClip& clip, float volume, bool loop) {
    return device ? mixer.Start(clip.OpenStream(), volume, loop) : 0;
}

}  // namespace engine
