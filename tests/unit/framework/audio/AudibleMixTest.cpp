/*
 * Measures what reaches the loudspeaker instead of asking the audio sources. The sounds and tracks
 * are plain tones of different pitch, so the volume of each can be read from one mixed signal by
 * its frequency. The managers are built from text over made-up sound and music lists, then the
 * tests tap or play, let time run and listen.
 */
#include "engine/input/InputFeed.h"
#include "framework/audio/AudioManager.h"
#include "support/ToneTest.h"

namespace {

using namespace framework;

class AudibleMixTest : public LoudspeakerTest {
protected:
    // The input feed is static, so a finger left down would reach the next test.
    ~AudibleMixTest() override { engine::InputFeed::Reset(); }

    /// A finger down and up on a point of the screen, a frame apart.
    void Tap(glm::vec2 point) {
        engine::InputFeed::Press(0, point);
        Step();
        engine::InputFeed::Release(0, point);
        Step();
    }

    void Step() {
        // The feed's frame begins before the world steps, so the world sees the input fed since
        // the last step.
        engine::InputFeed::BeginFrame();
        world.Step();
    }
};

TEST_F(AudibleMixTest, AButtonsSoundIsHeardWhenItIsTappedAndNotBefore) {
    content.AddFile("audio/SoundContainer.data.yaml",
                    "sounds: [{soundId: UIClick_General, addressablePath: Low, soundVolume: 0.55}]");
    content.AddFile("audio/MusicContainer.data.yaml", "musicTracks: []");
    // Built first, because the audio manager's sounds are loaded by address.
    Build("{AddressableManager: {loaderObjs: Loader}, children: {Loader: {}}}");
    Build("{AudioManager: , children: {Sounds: {SoundController: }, Music: {MusicController: }}}");
    Build(R"yaml(
Canvas:
children:
  Click: {UiRect: 300, Button: {onClick: "any:AudioManager.PlaySound(UIClick_General)"}})yaml");

    Step();
    EXPECT_EQ(synth::Peak(Listen()), 0);
    Tap({540, 960});
    RunFor(0.05f);
    EXPECT_NEAR(VolumeOf(Listen(), lowHertz), 0.55f, 0.02f);
}

TEST_F(AudibleMixTest, TracksCrossFadeDipUnderTheVoiceAndFallSilentWhenSwitchedOff) {
    content.AddFile(
        "audio/SoundContainer.data.yaml",
        "sounds: [{soundId: Lick_Idle1, addressablePath: Low, soundVolume: 0.8, loopSound: true}]");
    content.AddFile("audio/MusicContainer.data.yaml", R"(
musicTracks:
  - {trackId: Main_Theme, addressablePath: Middle, trackVolume: 0.5, loopTrack: true}
  - {trackId: Egypt_Theme, addressablePath: High, trackVolume: 0.5, loopTrack: true})");
    Build("{AddressableManager: {loaderObjs: Loader}, children: {Loader: {}}}");
    const Object& root =
        Build("{AudioManager: , children: {Sounds: {SoundController: }, Music: {MusicController: }}}");
    AudioManager& audio = *root.Get<AudioManager>();
    constexpr float tolerance = 0.02f;

    audio.PlayMusic(MusicList::Main_Theme);
    RunFor(1.2f);
    audio.PlayMusic(MusicList::Egypt_Theme);
    // Part of the way through the cross-fade both tracks are near 0.25, half of their 0.5. The
    // tolerance is wide because the volumes are still moving.
    RunFor(0.35f);
    const Signal fading = Listen();
    EXPECT_NEAR(VolumeOf(fading, middleHertz), 0.25f, 0.1f);
    EXPECT_NEAR(VolumeOf(fading, highHertz), 0.25f, 0.1f);

    // Lets the fade end, so that the middle tone is gone before the voice starts.
    RunFor(1);
    // With true the sound counts as the pet's voice: it plays at its own 0.8 while the music drops
    // from 0.5 to 0.12.
    audio.PlaySound(SoundList::Lick_Idle1, true);
    RunFor(0.1f);
    const Signal dipped = Listen();
    EXPECT_NEAR(VolumeOf(dipped, lowHertz), 0.8f, tolerance);
    EXPECT_NEAR(VolumeOf(dipped, middleHertz), 0, tolerance);
    EXPECT_NEAR(VolumeOf(dipped, highHertz), 0.12f, tolerance);

    // The voice loops, so both sounds and music have to be muted for silence.
    audio.MuteAllSounds(true);
    audio.MuteAllMusic(true);
    EXPECT_EQ(synth::Peak(Listen()), 0);
}

}  // namespace
