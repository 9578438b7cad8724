#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/Content.h"
#include "engine/scene/World.h"
#include "engine/synth/Signal.h"
#include "platform/TemporaryFolder.h"

/// A world whose only content is three baked sine tones: the sound "Low" and the scores "Middle" and "High".
class ToneTest : public testing::Test {
public:
    static engine::Object& Build(const std::string& yaml);

protected:
    static constexpr float lowHertz = 400;
    static constexpr float middleHertz = 700;
    static constexpr float highHertz = 1000;
    static constexpr float clipSeconds = 0.5f;
    static constexpr float amplitude = 0.4f;

    ToneTest();
    ~ToneTest() override;

    void RunFor(float seconds);

    platform::TemporaryFolder folder;
    engine::Content content;
    engine::World world;

private:
    void AddTone(const std::string& kind, const std::string& name, float hertz);
};

/// Listens to the real device through SDL's disk driver. It waits for samples, never for a span of time.
class LoudspeakerTest : public ToneTest {
protected:
    using Signal = engine::synth::Signal;

    LoudspeakerTest();

    std::size_t RecordedFrames() const;
    /// The left channel from a frame on, once it has been recorded.
    Signal Recorded(std::size_t first, float seconds) const;
    /// What comes out after the buffers that may have been mixed already.
    Signal Listen(float seconds = 0.1f) const;

    /// The volume at which the tone of that pitch is playing in the signal.
    static float VolumeOf(const Signal& signal, float hertz);

private:
    std::filesystem::path recording = folder.Path() / "output.raw";
};
