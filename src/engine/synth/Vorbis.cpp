/*
 * Converts between channels of samples and Ogg Vorbis files held in memory. For encoding, samples
 * go in chunks through libvorbis, which makes packets of them, and libogg gathers the packets into
 * pages that are appended to a string. An Encoder writes its headers when built, then takes any
 * number of Write calls and one Finish. Decoding reads the whole stream at once and splits it into
 * channels.
 */
#include "engine/synth/Vorbis.h"

#include "engine/audio/AudioFormat.h"
#include "engine/audio/VorbisStream.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace engine::synth {

namespace {

// About 110 kbit/s in stereo.
constexpr float quality = 0.4f;
constexpr std::size_t chunkFrames = 4096;

class Encoder {
public:
    explicit Encoder(std::size_t channelCount) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, static_cast<long>(channelCount), audioSampleRate, quality) != 0) {
            throw std::runtime_error("the Vorbis encoder refused the format");
        }
        // Each of these states is set up from the one before, so the order matters.
        vorbis_analysis_init(&analysis, &info);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, 1);
        WriteHeaders();
    }

    ~Encoder() {
        // Clears in the reverse order, with `info` last because the analysis state points to it.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_info_clear(&info);
    }

    // The library's structs own memory and point to one another, so a copy would free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void Write(const Channels& channels, std::size_t first, std::size_t frames) {
        // The library owns these buffers, one per channel, and learns in Analyze how many frames
        // were filled.
        float** buffers = vorbis_analysis_buffer(&analysis, static_cast<int>(frames));
        for (std::size_t c = 0; c < channels.size(); ++c)
            std::copy_n(&channels[c][first], frames, buffers[c]);
        Analyze(frames);
    }

    std::string Finish() {
        // Writing 0 frames tells libvorbis that the stream ends, which releases the last blocks.
        Analyze(0);
        FlushPages();
        return std::move(bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment{};
        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&analysis, &comment, headers.data(), &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        // The format wants the audio to begin on a fresh page after the headers.
        FlushPages();
    }

    void Analyze(std::size_t frames) {
        vorbis_analysis_wrote(&analysis, static_cast<int>(frames));
        // Blocks overlap and vary in size, so a chunk may yield several or none yet.
        while (vorbis_analysis_blockout(&analysis, &block) == 1) {
            ogg_packet packet{};
            vorbis_analysis(&block, &packet);
            // libogg copies the packet, so the block can be used again.
            ogg_stream_packetin(&stream, &packet);
        }
    }

    void FlushPages() {
        ogg_page page{};
        while (ogg_stream_flush(&stream, &page) != 0) {
            // The page points into the stream's own memory and must be copied before the next
            // flush.
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info{};
    vorbis_dsp_state analysis{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;
};

}  // namespace

std::string EncodeVorbis(const Channels& channels) {
    Encoder encoder(channels.size());
    // There must be at least one channel, and all must be equally long.
    const std::size_t frames = channels.front().size();
    for (std::size_t first = 0; first < frames; first += chunkFrames) {
        // The last chunk takes what is left: 10000 frames go as 4096, 4096 and 1808.
        encoder.Write(channels, first, std::min(chunkFrames, frames - first));
    }
    return encoder.Finish();
}

Channels DecodeVorbis(std::string file) {
    VorbisStream stream(std::make_shared<const std::string>(std::move(file)));
    // Read fills interleaved pairs even for a mono stream, hence two samples a frame.
    Signal stereo(stream.FrameCount() * 2);
    const std::size_t frames = stream.Read(stereo) / 2;

    Channels channels(static_cast<std::size_t>(stream.ChannelCount()), Signal(frames));
    for (std::size_t c = 0; c < channels.size(); ++c) {
        // A mono file keeps just the left sample of each pair.
        for (std::size_t i = 0; i < frames; ++i) channels[c][i] = stereo[i * 2 + c];
    }
    return channels;
}

}  // namespace engine::synth
