/*
 * Sums the decoded streams into one stereo buffer and bends the peaks. Start, Adjust and Stop only
 * record what a voice should do, under the mutex that Mix also takes. The decoding, gliding and
 * removal happen in Mix, so a stopped voice lives on until its volume reaches 0 or its stream runs
 * out.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioFormat.h"
#include "engine/audio/VorbisStream.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float fullGlideSeconds = 0.015f;
// The most that a volume may change from one frame to the next. Going from 0 to 1 takes the full
// 15 ms, from 0.5 to 0.25 a quarter of that.
constexpr float glidePerFrame = 1.0f / (fullGlideSeconds * audioSampleRate);
constexpr float clipKnee = 0.8f;

}  // namespace

struct Mixer::Voice {
    VoiceId id = 0;
    std::unique_ptr<VorbisStream> stream;
    float volume = 0;
    float wantedVolume = 0;
    bool loop = false;
    bool stopping = false;
    bool ended = false;

    std::span<float> Decode(std::span<float> buffer) const {
        std::size_t filled = stream->Read(buffer);
        while (loop && filled < buffer.size()) {
            stream->Rewind();
            const std::size_t more = stream->Read(buffer.subspan(filled));
            // A stream that gives nothing even after a rewind would otherwise hold this loop, and
            // the mixer's lock, forever.
            if (more == 0) break;
            filled += more;
        }
        return buffer.first(filled);
    }

    void AddTo(std::span<float> stereo, std::span<float> buffer) {
        const std::span<float> samples = Decode(buffer);
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            volume = std::clamp(wantedVolume, volume - glidePerFrame, volume + glidePerFrame);
            stereo[i] += samples[i] * volume;
            stereo[i + 1] += samples[i + 1] * volume;
        }
        // The clamp lands exactly on the wanted volume, so a stopping voice does reach 0. A short
        // read means that the stream has no more to give.
        ended = samples.size() < buffer.size() || (stopping && volume == 0);
    }
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Mixer::VoiceId Mixer::Start(std::unique_ptr<VorbisStream> stream, float volume, bool loop) {
    // A loop begins in the middle of its sound, so it glides in; a one-off keeps its attack.
    const float firstVolume = loop ? 0 : volume;
    const std::scoped_lock lock(mutex);
    // Counting up before use makes the first id 1, which leaves 0 free to mean no voice.
    voices.push_back({++lastId, std::move(stream), firstVolume, volume, loop});
    return lastId;
}

void Mixer::Adjust(VoiceId id, float volume, bool loop) {
    const std::scoped_lock lock(mutex);
    if (Voice* voice = Find(id)) {
        voice->wantedVolume = volume;
        voice->loop = loop;
    }
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(mutex);
    if (Voice* voice = Find(id)) {
        voice->wantedVolume = 0;
        voice->stopping = true;
    }
}

void Mixer::Mix(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    const std::scoped_lock lock(mutex);
    scratch.resize(stereo.size());
    for (Voice& voice : voices) voice.AddTo(stereo, scratch);
    std::erase_if(voices, [](const Voice& voice) { return voice.ended; });
    for (float& sample : stereo) sample = SoftClip(sample, clipKnee, 1);
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    // A stopping voice counts as gone, so a later Adjust cannot turn it up again.
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    return voice == voices.end() || voice->stopping ? nullptr : &*voice;
}

float SoftClip(float sample, float knee, float ceiling) {
    const float excess = std::abs(sample) - knee;
    if (excess <= 0) return sample;
    const float room = ceiling - knee;
    // The curve leaves the knee with a slope of 1, so there is no corner to hear. With a knee of
    // 0.8 and a ceiling of 1, a sample of 1.0 has an excess and a room of 0.2 and becomes 0.8 +
    // 0.2 * tanh(1), about 0.95.
    return std::copysign(knee + room * std::tanh(excess / room), sample);
}

}  // namespace engine
