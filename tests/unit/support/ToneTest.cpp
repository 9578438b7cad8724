/*
 * Bakes sine tones into a temporary data folder, plays them in a world that is stepped by hand,
 * and measures what the audio device puts out. The device writes raw samples to a file, and the
 * listening methods wait until that file is long enough, read a stretch of it and keep the left
 * channel. Volumes are relative to the baked tones, so 1 means a tone at the strength at which it
 * was written.
 */
#include "support/ToneTest.h"

#include <chrono>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/assets/Packing.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/synth/Vorbis.h"

using namespace engine;
using namespace engine::synth;
namespace fs = std::filesystem;

namespace {

// Runs while the content member is being initialised, so the folders exist before Content is given
// the path. This needs the temporary folder to be declared ahead of the content.
std::string AsDataFolder(const fs::path& folder) {
    fs::create_directories(folder / "content");
    fs::create_directories(folder / "baked");
    return folder;
}

}  // namespace

ToneTest::ToneTest() : content(AsDataFolder(folder.Path())) {
    AddTone("sound", "Low", lowHertz);
    AddTone("score", "Middle", middleHertz);
    AddTone("score", "High", highHertz);
}

ToneTest::~ToneTest() {
    // The environment belongs to the whole process, so a driver left set here would also be used
    // by later tests.
    unsetenv("SDL_AUDIODRIVER");
}

Object& ToneTest::Build(const std::string& yaml) {
    return Template::LoadInline(Node::Parse(yaml, "Test.template.yaml")).Instantiate(nullptr);
}

void ToneTest::RunFor(float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * Time::framesPerSecond); ++frame) world.Step();
}

void ToneTest::AddTone(const std::string& kind, const std::string& name, float hertz) {
    Signal tone(Frames(clipSeconds));
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = amplitude * std::sin(fullTurn * hertz * Duration(i));
    content.AddFile(name + "." + kind + ".yaml", "{}");
    // The temporary stream closes at the end of the statement, which leaves the file complete
    // before anything loads it.
    std::ofstream(content.BakedPath(kind, name), std::ios::binary) << Pack(EncodeVorbis({tone}));
}

LoudspeakerTest::LoudspeakerTest() {
    // SDL reads these variables when the device is opened, so they must be set first. The short
    // delay lets the recording run faster than real time.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    AudioSystem::OpenDevice();
}

std::size_t LoudspeakerTest::RecordedFrames() const {
    // A frame is a pair of floats, left and right, so 8000 bytes hold 1000 frames.
    return fs::file_size(recording) / sizeof(Vec2);
}

Signal LoudspeakerTest::Recorded(std::size_t first, float seconds) const {
    std::vector<Vec2> frames(Frames(seconds));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (RecordedFrames() < first + frames.size()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the device has stopped");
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

Signal LoudspeakerTest::Listen(float seconds) const {
    return Recorded(RecordedFrames() + Frames(0.1f), seconds);
}

// Turning the signal against the pitch adds up a matching tone and lets others cancel. A sine of
// strength a sums to about a times half the length, hence the factor 2: a tone of 0.2 gives 0.2 /
// 0.4 = 0.5. The signal must not be empty, and 0.1 seconds suits the three tones because it holds
// 40, 70 and 100 whole periods.
float LoudspeakerTest::VolumeOf(const Signal& signal, float hertz) {
    std::complex<float> sum;
    for (std::size_t i = 0; i < signal.size(); ++i)
        sum += signal[i] * std::polar(1.0f, fullTurn * hertz * Duration(i));
    return 2 * std::abs(sum) / static_cast<float>(signal.size()) / amplitude;
}
