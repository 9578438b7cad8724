#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip, alongside any number of other sources. Disabling it stops it.
class AudioSource : public Component {
public:
    /// Raised with the clip's name whenever a source that is not muted starts.
    static inline Channel<std::string_view> playedEvent;

    static void Describe(Schema<AudioSource>& schema);

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(Asset<AudioClip> value);

    /// From the start, also when it is playing. Does nothing without a clip or while disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    /// Kept within 0..1.
    void SetVolume(float value);

    void SetLoop(bool value);

    bool IsMuted() const { return muted; }
    /// A muted source plays on unheard.
    void SetMuted(bool value);

private:
    void OnDisable() override { Stop(); }
    void OnPause(bool paused) override;

    float HeardVolume() const { return muted ? 0 : volume; }
    void AdjustVoice() const;

    Asset<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool muted = false;

    bool started = false;
    /// On the audio system's clock.
    double startTime = 0;
    std::uint64_t voice = 0;
};

}  // namespace engine
