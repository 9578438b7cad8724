/*
 * Checks which sounds and tracks play, and how loudly, by looking at their audio sources. The
 * managers all sit on one object, and a sound or track that has loaded hangs below it as a child
 * named after its enumerator. The tests find sources by that name, so one that has not loaded
 * simply counts as not playing.
 */
#include "framework/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "framework/FrameworkTest.h"
#include "framework/core/Constants.h"

namespace framework {
namespace {

using enum MusicList;
using enum SoundList;

class AudioManagerTest : public FrameworkTest {
protected:
    template <class Id>
    Handle<AudioSource> SourceOf(Id id) const {
        // There is no object until the load is done, so callers that read the volume must first
        // let time run.
        const Handle<Object> object = managers.FindDescendant(EnumName(id));
        return object ? object->Get<AudioSource>() : nullptr;
    }

    template <class Id>
    bool IsPlaying(Id id) const {
        return SourceOf(id) && SourceOf(id)->IsPlaying();
    }

    float FullVolume(MusicList track) const {
        // Taken from the track list, so the tests hold when a track's volume is changed there.
        return audio.musicController->ReturnMusicTrack(track)->trackVolume;
    }

    Object& managers =
        Build("{AddressableManager: {loaderObjs: .}, AudioManager: , SoundController: , MusicController: }");
    // Initialised from the member above, so the order of the two declarations matters.
    AudioManager& audio = *managers.Get<AudioManager>();
};

TEST_F(AudioManagerTest, ANewSoundStopsAllButTheUnstoppable) {
    for (const SoundList sound : {Time_Machine_Loop, Water_Loop, Fridge_Open}) {
        audio.PlaySound(sound);
        // Two frames let each sound load and start before the next one is asked for.
        StepFrames(2);
    }
    EXPECT_TRUE(IsPlaying(Time_Machine_Loop));
    EXPECT_FALSE(IsPlaying(Water_Loop));
    EXPECT_TRUE(IsPlaying(Fridge_Open));
}

TEST_F(AudioManagerTest, ASoundThatIsStillLoadingIsLoadedOnceAndCanBeStopped) {
    audio.PlaySound(Time_Machine_Loop);
    audio.PlaySound(Time_Machine_Loop);
    audio.StopSound(Time_Machine_Loop);
    audio.PlayMusic(Main_Theme);
    audio.PlayMusic(Egypt_Theme);
    RunFor(2);
    // One child each for the sound and the two tracks. The second request for the sound adds none,
    // and stopping it early does not cancel the load but keeps it from playing.
    EXPECT_EQ(managers.ChildCount(), 3);
    EXPECT_FALSE(IsPlaying(Time_Machine_Loop));
    EXPECT_FALSE(IsPlaying(Main_Theme));
    EXPECT_TRUE(IsPlaying(Egypt_Theme));
}

TEST_F(AudioManagerTest, TracksCrossFadeAndAnUnloadedOneIsNotFadedAtAll) {
    audio.PlayMusic(Main_Theme);
    RunFor(0.2f);
    // Stone_Theme was never played, so there is nothing to fade, and the track that is playing
    // must keep its full volume.
    audio.PlayMusicFadeOut(Stone_Theme, 1, 1);
    RunFor(1);
    EXPECT_EQ(SourceOf(Main_Theme)->Volume(), FullVolume(Main_Theme));

    audio.PlayMusic(Egypt_Theme);
    RunFor(0.25f);
    for (const MusicList track : {Main_Theme, Egypt_Theme}) {
        EXPECT_GT(SourceOf(track)->Volume(), 0);
        EXPECT_LT(SourceOf(track)->Volume(), FullVolume(track));
    }
    RunFor(1);
    EXPECT_FALSE(IsPlaying(Main_Theme));
    EXPECT_EQ(SourceOf(Egypt_Theme)->Volume(), FullVolume(Egypt_Theme));
}

TEST_F(AudioManagerTest, ATrackAskedForWhileItFadesOutComesBack) {
    // Main_Theme is asked for again half a second after Egypt_Theme took over, and the last
    // request wins.
    for (const MusicList track : {Main_Theme, Egypt_Theme, Main_Theme}) {
        audio.PlayMusic(track);
        RunFor(0.5f);
    }
    RunFor(1);
    EXPECT_FALSE(IsPlaying(Egypt_Theme));
    EXPECT_TRUE(IsPlaying(Main_Theme));
    EXPECT_EQ(SourceOf(Main_Theme)->Volume(), FullVolume(Main_Theme));
}

TEST_F(AudioManagerTest, MusicThatIsSwitchedOffPlaysOnMutedAndThePetsVoiceDipsIt) {
    // The managers already exist here, as the fixture's members are built before the test body.
    Constants::musicEnabled = false;
    audio.PlayMusic(Main_Theme);
    RunFor(1.2f);
    EXPECT_TRUE(IsPlaying(Main_Theme) && SourceOf(Main_Theme)->IsMuted());
    audio.MuteAllMusic(false);
    EXPECT_FALSE(SourceOf(Main_Theme)->IsMuted());

    audio.PlaySound(CharacterAnimation_Wave, true);
    // No frame has run since the call, so the dip is immediate, and so is the return below.
    EXPECT_EQ(SourceOf(Main_Theme)->Volume(), 0.12f);
    audio.ResetMusicVolumeToInitState();
    EXPECT_EQ(SourceOf(Main_Theme)->Volume(), FullVolume(Main_Theme));
}

}  // namespace
}  // namespace framework
