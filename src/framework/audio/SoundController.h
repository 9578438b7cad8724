#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "framework/audio/AudioSourceCache.h"
#include "framework/audio/SoundList.h"

namespace framework {

/// The catalogue of sound effects.
struct SoundContainer {
    struct Sounds {
        static void Describe(Schema<Sounds>& schema);

        SoundList soundId{};
        std::string addressablePath;
        float soundVolume = 1;
        /// Plays on when another sound starts and when all are stopped.
        bool isUnstopable = false;
        bool loopSound = false;
    };

    static constexpr std::string_view kind = "data";
    static SoundContainer Load(const std::string& address);
    static void Describe(Schema<SoundContainer>& schema);

    std::vector<Sounds> sounds;
};

/// Plays sound effects, of which at most one stoppable one is heard at a time. Each is loaded on first use.
class SoundController : public Component {
public:
    static void Describe(Schema<SoundController>& schema);

    /// Null for a sound that the catalogue does not list; playing such a sound does nothing.
    const SoundContainer::Sounds* ReturnSound(SoundList soundId) const;

    void PlaySound(SoundList soundId);
    void PlaySoundWithDelay(SoundList soundId, float delay);
    void StopSound(SoundList soundId);
    /// Spares the unstoppable ones.
    void StopAllSounds();
    void SetSoundsMuteState(bool state);

private:
    Sequence SoundWithDelay(SoundList soundId, float delay);

    Asset<SoundContainer> soundContainer{"audio/SoundContainer"};
    AudioSourceCache<SoundList> activeSounds;
};

}  // namespace framework
