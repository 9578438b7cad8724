/*
 * Opens SDL's default output and hands each buffer it asks for to the feed. SDL keeps a bare
 * pointer to the feed member, so the object must stay where it is until the device is closed.
 */
#include "platform/AudioDevice.h"

#include <SDL.h>

#include <utility>

#include "platform/MutedErrorStream.h"

namespace platform {

namespace {

// About 23 ms: soon enough after a tap, and long enough for a busy machine.
constexpr Uint16 bufferFrames = 1024;

void FillBuffer(void* feed, Uint8* bytes, int byteCount) {
    // SDL counts bytes: 1024 stereo frames are 8192 bytes, so the feed gets 2048 floats.
    const std::span samples(reinterpret_cast<float*>(bytes), static_cast<size_t>(byteCount) / sizeof(float));
    (*static_cast<AudioDevice::Feed*>(feed))(samples);
}

}  // namespace

AudioDevice::AudioDevice(int sampleRate, Feed source) : feed(std::move(source)) {
    const MutedErrorStream muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;

    SDL_AudioSpec format{};
    format.freq = sampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = bufferFrames;
    format.callback = FillBuffer;
    format.userdata = &feed;
    id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (IsOpen()) {
        // SDL opens a device paused.
        SetPaused(false);
    } else {
        // The destructor skips a device that is not open, so the subsystem is released here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

AudioDevice::~AudioDevice() {
    if (!IsOpen()) return;
    SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) const {
    if (IsOpen()) SDL_PauseAudioDevice(id, paused ? 1 : 0);
}

}  // namespace platform
