/*
 * Feeds the vorbisfile library from a string in memory and weaves its separate channels into
 * stereo. The constructor opens the decoder and refuses unfit audio, so Read can count on one or
 * two channels. The decoder keeps the address of the MemoryFile it was opened with, and holding
 * both in one State on the heap keeps that address fixed.
 */
#include "engine/audio/VorbisStream.h"

#include "engine/audio/AudioFormat.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

/// What the decoder takes for a file on disk.
struct MemoryFile {
    std::shared_ptr<const std::string> bytes;
    std::size_t position = 0;

    static std::size_t Read(void* target, std::size_t size, std::size_t count, void* self) {
        auto& file = *static_cast<MemoryFile*>(self);
        // Copies no more than is left, so at the end of the bytes it returns 0, which the decoder
        // takes for the end of the file.
        const std::size_t copied = file.bytes->copy(static_cast<char*>(target), size * count, file.position);
        file.position += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int origin) {
        auto& file = *static_cast<MemoryFile*>(self);
        if (origin == SEEK_CUR) offset += static_cast<ogg_int64_t>(file.position);
        if (origin == SEEK_END) offset += std::ssize(*file.bytes);
        // The end itself is a valid place, as the decoder seeks there and calls Tell to learn the
        // length. Going no further also keeps the copy in Read from throwing.
        if (offset < 0 || offset > std::ssize(*file.bytes)) return -1;
        file.position = static_cast<std::size_t>(offset);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<MemoryFile*>(self)->position); }
};

}  // namespace

struct VorbisStream::State {
    MemoryFile file;
    OggVorbis_File decoder{};

    // Runs before the members are destroyed, so the decoder is cleared while its file still
    // exists. It also runs when the stream's constructor throws, as the state is complete by then.
    ~State() { ov_clear(&decoder); }
};

VorbisStream::VorbisStream(std::shared_ptr<const std::string> file) : state(std::make_unique<State>()) {
    state->file.bytes = std::move(file);
    // There is no close callback, because the bytes belong to the shared pointer.
    const ov_callbacks callbacks{MemoryFile::Read, MemoryFile::Seek, nullptr, MemoryFile::Tell};
    if (ov_open_callbacks(&state->file, &state->decoder, nullptr, 0, callbacks) != 0) {
        throw std::runtime_error("not an Ogg Vorbis file");
    }
    if (ov_info(&state->decoder, -1)->rate != audioSampleRate || ChannelCount() > 2) {
        throw std::runtime_error("the audio is not mono or stereo at the engine's sample rate");
    }
}

VorbisStream::~VorbisStream() = default;

std::size_t VorbisStream::FrameCount() const {
    return static_cast<std::size_t>(ov_pcm_total(&state->decoder, -1));
}

int VorbisStream::ChannelCount() const {
    return ov_info(&state->decoder, -1)->channels;
}

std::size_t VorbisStream::Read(std::span<float> stereo) {
    std::size_t written = 0;
    // Goes on only while there is room for a whole frame of two samples. The decoder may give
    // fewer frames than wanted, hence the loop.
    while (written + 1 < stereo.size()) {
        float** channels = nullptr;
        const auto wanted = static_cast<int>((stereo.size() - written) / 2);
        const long frames = ov_read_float(&state->decoder, &channels, wanted, nullptr);
        if (frames <= 0) break;

        const float* left = channels[0];
        // For mono this is channel 0 again, for stereo channel 1.
        const float* right = channels[ChannelCount() - 1];
        for (long frame = 0; frame < frames; ++frame) {
            stereo[written++] = left[frame];
            stereo[written++] = right[frame];
        }
    }
    return written;
}

void VorbisStream::Rewind() {
    ov_pcm_seek(&state->decoder, 0);
}

}  // namespace engine
