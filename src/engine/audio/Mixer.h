#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

class VorbisStream;

/// Adds up any number of streams. The game's thread starts and steers voices while the device's
/// thread calls Mix. Every change of volume is a short glide, so nothing clicks.
class Mixer {
public:
    /// Never 0. The id of a voice that has ended is safe to use and means nothing.
    using VoiceId = std::uint64_t;

    Mixer();
    ~Mixer();

    VoiceId Start(std::unique_ptr<VorbisStream> stream, float volume, bool loop);
    void Adjust(VoiceId id, float volume, bool loop);
    void Stop(VoiceId id);

    /// Overwrites the span with the next samples, left and right in turn.
    void Mix(std::span<float> stereo);

private:
    struct Voice;

    Voice* Find(VoiceId id);

    std::mutex mutex;
    std::vector<Voice> voices;
    std::vector<float> scratch;
    VoiceId lastId = 0;
};

/// Leaves a sample alone up to `knee` and bends what is louder so that it never passes `ceiling`.
float SoftClip(float sample, float knee, float ceiling);

}  // namespace engine
