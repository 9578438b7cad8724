/*
 * Checks when a source plays, ends and falls silent. The first tests only ask the source for its
 * state while the world's clock runs. The loudspeaker tests record the output instead and measure
 * the volume at the pitch of each clip, so two sounds can be told apart while they play together.
 * Sources are built from the same YAML fields that templates use.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "support/ToneTest.h"

namespace {

using namespace engine;
using namespace engine::synth;
using AudioSourceTest = ToneTest;

AudioSource& Source(const std::string& fields) {
    return *ToneTest::Build("AudioSource: " + fields).Get<AudioSource>();
}

TEST_F(AudioSourceTest, WithoutADeviceItPlaysByTheUnscaledClockAndRestsInAPause) {
    // SDL reads this when the device is opened, so it has to be set first. No driver has this
    // name, and the source must keep time without one.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    AudioSystem::OpenDevice();
    AudioSource& source = Source("Low");
    Time::SetScale(0);
    source.SetMuted(true);
    source.Play();
    // The 0.4 s before the pause and the 0.15 s after it make 0.55 s, past the end of the clip.
    // The 5 s in the pause do not count, while a time scale of zero and muting hold nothing up.
    RunFor(0.4f);
    world.SetPaused(true);
    RunFor(5);
    world.SetPaused(false);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.15f);
    EXPECT_FALSE(source.IsPlaying());

    // Looping that is set after the end does not start the clip again.
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopRunsUntilItIsReleasedOrItsObjectIsHidden) {
    AudioSource& source = Source("{clip: High, loop: true}");
    source.Play();
    RunFor(2.1f);
    // A released loop finishes the pass it is in: it still plays at 2.4 s and has ended by 2.6 s.
    source.SetLoop(false);
    RunFor(0.3f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // Play does nothing while the object is hidden.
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

TEST_F(LoudspeakerTest, AOneOffIsHeardOnceAtItsVolume) {
    Source("{clip: Low, volume: 0.5}").Play();
    const Signal heard = Recorded(0, Duration(RecordedFrames()) + 3 * clipSeconds);

    const auto isLoud = [](float sample) { return std::abs(sample) > 0.05f; };
    // Cuts the silence off both ends; base() turns the reverse iterator into the place just after
    // the last loud sample. A second playing within the recorded time would make the tone too
    // long.
    const Signal tone(std::ranges::find_if(heard, isLoud),
                      std::find_if(heard.rbegin(), heard.rend(), isLoud).base());
    EXPECT_NEAR(Duration(tone.size()), clipSeconds, 0.005f);
    EXPECT_NEAR(VolumeOf(tone, lowHertz), 0.5f, 0.025f);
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
        EXPECT_NEAR(VolumeOf(heard, lowHertz), 1 - progress, 0.025f) << progress;
        EXPECT_NEAR(VolumeOf(heard, highHertz), progress, 0.025f) << progress;
    }
}

TEST_F(LoudspeakerTest, MutingPausingAndStoppingAreSilent) {
    AudioSource& source = Source("{clip: Low, loop: true}");
    source.Play();
    source.SetMuted(true);
    // Silence means exactly zero here, not just quiet, and the loop must come back at full volume
    // afterwards.
    EXPECT_EQ(Peak(Listen()), 0);
    source.SetMuted(false);
    EXPECT_NEAR(VolumeOf(Listen(), lowHertz), 1, 0.025f);

    world.SetPaused(true);
    EXPECT_EQ(Peak(Listen()), 0);
    world.SetPaused(false);
    EXPECT_NEAR(VolumeOf(Listen(), lowHertz), 1, 0.025f);

    source.Stop();
    EXPECT_EQ(Peak(Listen()), 0);
}

}  // namespace
