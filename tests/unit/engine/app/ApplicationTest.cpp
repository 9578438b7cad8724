/*
 * Checks which callbacks reach the save when the application is stepped, paused or quit, and how
 * many game frames the pacer hands out. Each life runs on a simulated device with its own folder,
 * where a component appends a word per callback to the preferences. A fresh store on the same
 * folder then reads the words back, so only what was really stored counts.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include "engine/app/FramePacer.h"
#include "engine/scene/World.h"
#include "platform/SimulatedDevice.h"

namespace engine {
namespace {

/// Saves the name of each thing it is told.
class Diarist : public Component {
    static void Note(const std::string& word) {
        platform::PreferenceStore& store = platform::Device::Current().Preferences();
        store.SetString("Diary", store.GetString("Diary") + word + " ");
    }

    void OnUpdate() override { Note("update"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnDisable() override { Note("disable"); }
};

/// What the next start finds after a life that ends without warning.
std::string DiaryAfter(const std::function<void()>& life) {
    const platform::TemporaryFolder folder;
    {
        // The block ends the world first and then the device, both before the diary is read; the
        // folder has to outlive them.
        const platform::SimulatedDevice device(folder.Path(), {});
        const World world;
        Object::Create("Diarist").Add<Diarist>();
        life();
    }
    return platform::PreferenceStore(folder.Path(), {}).GetString("Diary");
}

TEST(ApplicationTest, FramesMinimisingAndQuittingAllReachTheSave) {
    EXPECT_EQ(DiaryAfter(Application::Step), "update ");
    EXPECT_EQ(DiaryAfter([] { Application::SetPaused(PauseReason::Minimized, true); }), "pause ");
    EXPECT_EQ(DiaryAfter(Application::Quit), "quit disable ");
}

TEST(ApplicationTest, MinimisingUnderAnAdDoesNotResumeTheGame) {
    // Two reasons hold the pause at once. Ending one neither resumes the game nor lets Step update
    // it; that takes the release of the other.
    const std::string diary = DiaryAfter([] {
        Application::SetPaused(PauseReason::FullScreenAd, true);
        Application::SetPaused(PauseReason::Minimized, true);
        Application::SetPaused(PauseReason::Minimized, false);
        Application::Step();
        Application::SetPaused(PauseReason::FullScreenAd, false);
        Application::Step();
    });
    EXPECT_EQ(diary, "pause resume update ");
}

TEST(FramePacerTest, RunsSixtyFramesASecondOnAnyDisplayAndDoesNotRaceAfterAStall) {
    for (const int hertz : {15, 60, 75, 144}) {
        FramePacer pacer;
        int frames = 0;
        // One picture may bring several frames or none: 15 Hz needs 4 for each picture, 144 Hz
        // less than one, and ten seconds still make 600.
        for (int picture = 0; picture < hertz * 10; ++picture) frames += pacer.Advance(1.0 / hertz);
        EXPECT_EQ(frames, 600) << hertz;
    }

    FramePacer pacer;
    // The rest of the 30 s is dropped, or the pictures after it would bring more than one frame
    // each. They bring exactly one even at 0.015 s, which is shorter than 1/60.
    EXPECT_EQ(pacer.Advance(30), FramePacer::mostFramesAtOnce);
    for (const double jittery : {0.015, 0.018, 0.016, 0.0177}) EXPECT_EQ(pacer.Advance(jittery), 1);
}

}  // namespace
}  // namespace engine
