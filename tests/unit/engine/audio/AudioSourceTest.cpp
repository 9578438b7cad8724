#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/assets/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/synth/Vorbis.h"
#include "platform/TemporaryFolder.h"

namespace {

using namespace engine;
using namespace engine::synth;
namespace fs = std::filesystem;

constexpr float lowHertz = 400;
constexpr float highHertz = 1000;
constexpr float clipSeconds = 0.5f;
constexpr float amplitude = 0.4f;

float AmplitudeAt(const Signal& signal, float hertz) {
    std::complex<float> sum;
    for (std::size_t i = 0; i < signal.size(); ++i)
        sum += signal[i] * std::polar(1.0f, fullTurn * hertz * Duration(i));
    return 2 * std::abs(sum) / static_cast<float>(signal.size());
}

std::string WithContentFolder(const fs::path& folder) {
    fs::create_directories(folder / "content");
    fs::create_directories(folder / "baked");
    return folder;
}

/// A world with two baked sine tones, the sound "Low" and the score "High".
class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        AddTone("sound", "Low", lowHertz);
        AddTone("score", "High", highHertz);
    }

    ~AudioSourceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    void AddTone(const std::string& kind, const std::string& name, float hertz) {
        Signal tone(Frames(clipSeconds));
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] = amplitude * std::sin(fullTurn * hertz * Duration(i));
        content.AddFile(name + "." + kind + ".yaml", "{}");
        std::ofstream(content.BakedPath(kind, name), std::ios::binary) << EncodeVorbis({tone});
    }

    static AudioSource& Source(const std::string& fields) {
        const Node written = Node::Parse("AudioSource: " + fields, "Test.template.yaml");
        return *Template::LoadInline(written).Instantiate(nullptr).Get<AudioSource>();
    }

    void RunFor(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * Time::framesPerSecond); ++frame) world.Step();
    }

    platform::TemporaryFolder folder;
    Content content{WithContentFolder(folder.Path())};
    World world;
};

TEST_F(AudioSourceTest, WithoutADeviceItPlaysByTheUnscaledClockAndRestsInAPause) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    AudioSystem::OpenDevice();
    AudioSource& source = Source("Low");
    Time::SetScale(0);
    source.SetMuted(true);
    source.Play();
    RunFor(0.4f);
    world.SetPaused(true);
    RunFor(5);
    world.SetPaused(false);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.15f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopRunsUntilItIsReleasedOrItsObjectIsHidden) {
    AudioSource& source = Source("{clip: High, loop: true}");
    source.Play();
    RunFor(2.1f);
    source.SetLoop(false);
    RunFor(0.3f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AnnouncesOnlyWhatCanBeHeard) {
    AudioSource& heard = Source("Low");
    AudioSource& muted = Source("High");
    std::vector<std::string> names;
    AudioSource::playedEvent.Add(&heard, [&names](std::string_view name) { names.emplace_back(name); });
    muted.SetMuted(true);
    muted.Play();
    heard.Play();
    EXPECT_EQ(names, std::vector<std::string>{"Low"});
}

/// Listens to the real device through SDL's disk driver. It waits for samples, never for a span of time.
class LoudspeakerTest : public AudioSourceTest {
protected:
    LoudspeakerTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        AudioSystem::OpenDevice();
    }

    std::size_t RecordedFrames() const { return fs::file_size(recording) / sizeof(Vec2); }

    /// The left channel, once it has been recorded.
    Signal Recorded(std::size_t first, float seconds) const {
        std::vector<Vec2> frames(Frames(seconds));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (RecordedFrames() < first + frames.size()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the device has stopped");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::ifstream file(recording, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(first * sizeof(Vec2)));
        file.read(reinterpret_cast<char*>(frames.data()),
                  static_cast<std::streamsize>(frames.size() * sizeof(Vec2)));
        Signal left;
        for (const Vec2& frame : frames) left.push_back(frame.x);
        return left;
    }

    /// What comes out after the buffers that may have been mixed already.
    Signal Listen(float seconds = 0.1f) const { return Recorded(RecordedFrames() + Frames(0.1f), seconds); }

    fs::path recording = folder.Path() / "output.raw";
};

TEST_F(LoudspeakerTest, AOneOffIsHeardOnceAtItsVolume) {
    Source("{clip: Low, volume: 0.5}").Play();
    const Signal heard = Recorded(0, Duration(RecordedFrames()) + 3 * clipSeconds);

    const auto isLoud = [](float sample) { return std::abs(sample) > 0.05f; };
    const Signal tone(std::ranges::find_if(heard, isLoud),
                      std::find_if(heard.rbegin(), heard.rend(), isLoud).base());
    EXPECT_NEAR(Duration(tone.size()), clipSeconds, 0.005f);
    EXPECT_NEAR(AmplitudeAt(tone, lowHertz), amplitude / 2, 0.01f);
}

TEST_F(LoudspeakerTest, TwoLoopsCrossFade) {
    AudioSource& leaving = Source("{clip: Low, loop: true}");
    AudioSource& coming = Source("{clip: High, loop: true, volume: 0}");
    leaving.Play();
    coming.Play();
    for (const float progress : {0.0f, 0.3f, 0.7f, 1.0f}) {
        leaving.SetVolume(1 - progress);
        coming.SetVolume(progress);
        // Across two seams, where a gap would put the tone out of step with itself.
        const Signal heard = Listen(2.4f * clipSeconds);
        EXPECT_NEAR(AmplitudeAt(heard, lowHertz), amplitude * (1 - progress), 0.01f) << progress;
        EXPECT_NEAR(AmplitudeAt(heard, highHertz), amplitude * progress, 0.01f) << progress;
    }
}

TEST_F(LoudspeakerTest, MutingPausingAndStoppingAreSilent) {
    AudioSource& source = Source("{clip: Low, loop: true}");
    source.Play();
    source.SetMuted(true);
    EXPECT_EQ(Peak(Listen()), 0);
    source.SetMuted(false);
    EXPECT_NEAR(AmplitudeAt(Listen(), lowHertz), amplitude, 0.01f);

    world.SetPaused(true);
    EXPECT_EQ(Peak(Listen()), 0);
    world.SetPaused(false);
    EXPECT_NEAR(AmplitudeAt(Listen(), lowHertz), amplitude, 0.01f);

    source.Stop();
    EXPECT_EQ(Peak(Listen()), 0);
}

}  // namespace
