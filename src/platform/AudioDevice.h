#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace platform {

/// The loudspeakers. While it lives, the device asks for stereo samples from a thread of its own.
/// A machine without sound is no error: the device is then not open and never asks.
class AudioDevice {
public:
    /// Fills the whole span with samples in -1..1, left and right in turn.
    using Feed = std::function<void(std::span<float>)>;

    AudioDevice(int sampleRate, Feed source);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return id != 0; }
    void SetPaused(bool paused) const;

private:
    Feed feed;
    std::uint32_t id = 0;
};

}  // namespace platform
