#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "framework/audio/AudioSourceCache.h"
#include "framework/audio/MusicList.h"

namespace framework {

/// The catalogue of music tracks.
struct MusicContainer {
    struct MusicTracks {
        static void Describe(Schema<MusicTracks>& schema);

        MusicList trackId{};
        std::string addressablePath;
        float trackVolume = 1;
        bool loopTrack = false;
    };

    static constexpr std::string_view kind = "data";
    static MusicContainer Load(const std::string& address);
    static void Describe(Schema<MusicContainer>& schema);

    std::vector<MusicTracks> musicTracks;
};

/// Plays one track at a time and cross-fades between them. Each is loaded on first use. Every `fadeSpeed` is
/// the length of the fade in seconds, and fading a track that is not loaded does nothing.
class MusicController : public Component {
public:
    static constexpr float crossFadeSeconds = 1;

    static void Describe(Schema<MusicController>& schema);

    /// Null for a track that the catalogue does not list; playing such a track does nothing.
    const MusicContainer::MusicTracks* ReturnMusicTrack(MusicList trackId) const;

    /// Leaves a playing track alone, and brings back one that is fading out.
    void PlayMusicTrack(MusicList trackId);
    void PlayMusicWithFadeIn(MusicList trackId, float fadeSpeed, bool fadeFromZero);
    /// Fades to the track's full volume less `fadeValue`, and stops the track if that is silence.
    void PlayMusicWithFadeOut(MusicList trackId, float fadeSpeed, float fadeValue);
    /// Without a fade.
    void StopMusicTrack(MusicList trackId);
    void StopAllMusicTracks();

    void SetMusicMuteState(bool state);
    void SetMusicVolumeWhenAnimationPlays(float volume);
    void ResetMusicVolume();

private:
    struct RunningFade {
        SequenceHandle sequence;
        bool fadesOut = false;
    };

    void StartFade(MusicList trackId, Sequence fade, bool fadesOut);

    Asset<MusicContainer> musicContainer{"audio/MusicContainer"};
    AudioSourceCache<MusicList> activeMusic;
    /// The last fade of each track, which replaced the one before it.
    std::map<MusicList, RunningFade> fades;
};

}  // namespace framework
