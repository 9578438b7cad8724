#pragma once

#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/scene/World.h"

namespace platform {
class AudioDevice;
}

namespace engine {

class AudioClip;

/// Joins the audio sources to the loudspeakers. Until a device is opened nothing is decoded, and as the
/// sources follow this system's clock and not the device's, the game runs the same with sound or without.
class AudioSystem : public System {
public:
    static constexpr Phase phase = Phase::Output;

    AudioSystem();
    ~AudioSystem() override;

    /// Makes the current world audible, where the machine has sound.
    static void OpenDevice();

    void Step() override;

    /// Seconds for which sound has run: never scaled, but standing still while the application is paused.
    double Now() const;

    /// Holds or releases the device as the world's pause says.
    void FollowPause();

    /// 0, which steers nothing, when there is no device.
    Mixer::VoiceId StartVoice(const AudioClip& clip, float volume, bool loop);
    Mixer& Voices() { return mixer; }

private:
    Mixer mixer;
    /// After the mixer, so that its thread ends before the mixer does.
    std::unique_ptr<platform::AudioDevice> device;
    int64_t frames = 0;
    bool paused = false;
};

}  // namespace engine
