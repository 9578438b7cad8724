#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// Decodes an Ogg Vorbis file that is held in memory, a little at a time.
class VorbisStream {
public:
    /// Throws when the bytes are not mono or stereo Vorbis at the engine's sample rate.
    explicit VorbisStream(std::shared_ptr<const std::string> file);
    ~VorbisStream();

    std::size_t FrameCount() const;
    int ChannelCount() const;

    /// Writes the next frames as left and right in turn (mono goes to both) and returns how many
    /// samples that made: fewer than asked for only at the end.
    std::size_t Read(std::span<float> stereo);
    void Rewind();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
