/*
 * Drives the pet by writing numbers from a data list into its animator, and fills the time between
 * requests with idles. Requests by animation end in PlayAnimation, which finds the number, blocks
 * the HUD if the entry says so and remembers what is playing. The animator reports the length of
 * each state to ReturnToIdle, which starts a timer; when that runs out PlayIdle picks the next
 * idle from the flags in Constants, and so the cycle feeds itself. Idles are counted by kind, and
 * a full count brings a fidget instead. OnBuilt has to run before _instance or characterAnimator
 * is used.
 */
#include "house/pet/AnimationManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Chance.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "framework/scenes/SceneManager.h"
#include "house/pet/CharacterChannels.h"

namespace house {
namespace {

using enum AnimationsList;

const ComponentRegistration<AnimationManager> registration;

constexpr std::string_view animatorVariableName = "AnimationID";
// The pending return to idle runs under this name, so that whatever plays next can stop it.
constexpr std::string_view waitName = "Wait";
constexpr int loopsBeforeShowerFidget = 4;

/// True so many times in a hundred.
bool RandomIntValue(int compareValue) {
    return Chance(compareValue);
}

/// The sound that goes with an animation whoever plays it.
std::optional<SoundList> OwnSound(AnimationsList animation) {
    switch (animation) {
        case FinishedShower: return SoundList::Character_Bath_End;
        case WaitingForFood: return SoundList::Lick_Idle1;
        case ChangingRings: return SoundList::Character_Ring_Select;
        case ChangingMustaches: return SoundList::Character_Mustache_Select;
        default: return std::nullopt;
    }
}

// There may be no audio manager, and then the pet is simply silent.
void PlayVoice(SoundList sound) {
    if (const auto audio = AudioManager::Instance()) audio->PlaySound(sound, true);
}

void RestoreMusicVolume() {
    if (const auto audio = AudioManager::Instance()) audio->ResetMusicVolumeToInitState();
}

// In the wardrobe a sleeping pet is treated as awake, so it gets a standing idle.
bool LiesAsleep() {
    return Constants::isSleeping && !Constants::inWardrobe;
}

// The order is the priority: a pet both sleepy and dirty gets the sleepy idle. Boredom and hunger
// have no case here, as ShowMood handles them through the animator's flags.
AnimationsList InstantIdle() {
    if (Constants::InWorld()) return Character_StandardIdle_Instant;
    if (LiesAsleep()) return SleepingLoop;
    if (Constants::isSleepy) return Character_SleepyIdle_Instant;
    if (Constants::isDirty) return Character_BathroomIdle_Instant;
    return Character_StandardIdle_Instant;
}

// Each line draws afresh, and is reached when those above it failed. The odds are therefore 20%
// for the scratch, 32% for the leg tap (40% of the remaining 80%), 28.8% for the stare, about
// 15.4% for the head move and about 3.8% for the dislike.
AnimationsList RandomTapReaction() {
    if (RandomIntValue(20)) return Character_TAP_Scratch;
    if (RandomIntValue(40)) return Character_TAP_LegTap;
    if (RandomIntValue(60)) return Character_TAP_Stare;
    if (RandomIntValue(80)) return Character_TAP_HeadMove;
    return Character_TAP_Dislike;
}

}  // namespace

void Animation::Describe(Schema<Animation>& schema) {
    schema.Required("animation", &Animation::animation);
    schema.Required("animationID", &Animation::animationID);
    schema.Field("blockClick", &Animation::blockClick);
    schema.Field("returnToIdleAnimation", &Animation::returnToIdleAnimation);
}

void CharacterAnimationVFX::Describe(Schema<CharacterAnimationVFX>& schema) {
    schema.Field("vfx", &CharacterAnimationVFX::vfx);
    schema.Required("vFXType", &CharacterAnimationVFX::vFXType);
}

void AnimationManager::Describe(Schema<AnimationManager>& schema) {
    schema.Required("animations", &AnimationManager::animations);
    schema.Field("characterAnimationVFXes", &AnimationManager::characterAnimationVFXes);
    schema.Operation("PlayCharacterAnimationVFX", &AnimationManager::PlayCharacterAnimationVFX);
    // PlayIdle takes an optional argument, so a wrapper offers it as an operation without one.
    schema.Operation("PlayIdle", [](AnimationManager& manager) { manager.PlayIdle(); });
}

void AnimationManager::OnBuilt() {
    _instance = this;
    characterAnimator = Owner().Get<Animator>();
}

void AnimationManager::OnWake() {
    // After the tutorial proper is saved as complete, it goes on guiding until the first world.
    const bool firstTripIsAhead = Constants::tutorial && Constants::secondTimeLivingroomForTutorial;
    if (PlayerPrefs::HasKey(SavedKeys::tutorialComplete) && !firstTripIsAhead) {
        Constants::tutorial = Constants::tutorialFromSettings;
    }

    playInstantIdleEvent.Add(this, &AnimationManager::PlayInstantIdle);
    playInteractiveAnimationEvent.Add(this, &AnimationManager::PlayInteractiveAnimation);
    playPreviousAnimationEvent.Add(this, &AnimationManager::PlayPreviousAnimation);
    playNextAnimationEvent.Add(this, &AnimationManager::PlayNextAnimation);
}

void AnimationManager::OnEnable() {
    for (const CharacterAnimationVFX& effect : characterAnimationVFXes) {
        if (effect.vfx) effect.vfx->Stop();
    }
    // A return to idle left from before must not fire over what is set up below.
    StopAllSequences();
    if (Constants::fromSwingfall) return;

    if (Constants::InTutorial()) {
        Log::Info("TUTORIAL PLAY START ANIMATION");
        // This number bypasses the list, so currentAnimation, the counters and the HUD block stay
        // as they were.
        PlayTutorialStartAnimation(unseenAnimationID);
    }
    if (Constants::fromWorld) {
        Log::Info("TUTORIAL FROM WORLD ANIMATION");
        PlayTutorialStartAnimation(unseenAnimationID);
    }
}

// Without the stop, the timer of the animation before would run out during this one and put an
// idle in its place.
void AnimationManager::PlayInteractiveAnimation(AnimationsList animation) {
    Stop(waitName);
    PlayAnimation(animation);
}

void AnimationManager::PlayIdle(std::optional<AnimationsList> animation) {
    RestoreMusicVolume();
    Stop(waitName);
    // The mood flags are written before the idle, since they change how the standard one looks.
    ShowMood();
    if (animation) {
        PlayAnimation(*animation);
    } else {
        PlaySuitableIdle();
    }
}

void AnimationManager::PlayInstantIdle() {
    PlayIdle(InstantIdle());
}

void AnimationManager::PlayTutorialStartAnimation(int animationID) {
    characterAnimator->SetInt(animatorVariableName, animationID);
}

// The old timer is left alone here; ReturnToIdle stops it when the animator reports the reaction's
// state.
void AnimationManager::PlayTappingAnimation() {
    PlayAnimation(RandomTapReaction());
}

void AnimationManager::PlayAfterShowerSideAnimation() {
    if (RandomIntValue(50)) {
        PlayWithVoice(HeadShake, SoundList::Bathtub_Animation_After_Shower_2);
    } else {
        PlayWithVoice(Hairstyle, SoundList::Bathtub_Animation_After_Shower);
    }
}

// The length belongs to the state just entered, while the list entry is that of currentAnimation.
// An entry that does not return to idle still stops the old timer, and then holds until something
// else is played. The length is kept for later loops: an idle of 2.5 seconds is reported once, and
// StartWait reuses the 2.5 on each repeat.
void AnimationManager::ReturnToIdle(float animationDuration) {
    const int id = CurrentAnimationID(currentAnimation);
    if (id < 0) return;

    Stop(waitName);
    if (!animations->at(id).returnToIdleAnimation) return;
    animationLength = animationDuration;
    StartWait();
}

void AnimationManager::PlayCharacterAnimationVFX(CharacterAnimationVFXType vFXType) {
    // The screen effect belongs to the knocking fidget and is dropped if the room has changed
    // since that began. The other type plays in the kitchen alone.
    const bool suitsRoom = vFXType == CharacterAnimationVFXType::ScreenSpitVFX
                               ? prevRoomTemp == Constants::currentRoom
                               : Constants::InKitchen();
    if (!suitsRoom) return;

    for (const CharacterAnimationVFX& effect : characterAnimationVFXes) {
        if (effect.vfx && effect.vFXType == vFXType) effect.vfx->Play();
    }
}

// Plays the counter's animation first and steps afterwards; after number 70 the counter goes back
// to 21.
void AnimationManager::PlayNextAnimation() {
    PlayInteractiveAnimation(GetAnimationByID(animCounter));
    if (++animCounter > lastBrowsedID) animCounter = firstBrowsedID;
}

// Steps down after playing, and from 21 the counter goes round to 70.
void AnimationManager::PlayPreviousAnimation() {
    PlayInteractiveAnimation(GetAnimationByID(animCounter));
    if (--animCounter < firstBrowsedID) animCounter = lastBrowsedID;
}

int AnimationManager::CurrentAnimationID(AnimationsList animation) const {
    const auto entry = std::ranges::find(*animations, animation, &Animation::animation);
    if (entry != animations->end()) return entry->animationID;

    Log::Warning("Can't find the animation with specified parameter. Check if it is missing.");
    return -1;
}

// A number with no entry gives the standard idle, so browsing over a gap still plays something.
AnimationsList AnimationManager::GetAnimationByID(int index) const {
    const auto entry = std::ranges::find(*animations, index, &Animation::animationID);
    return entry == animations->end() ? IdleStandard : entry->animation;
}

bool AnimationManager::IsIdleAnimation(AnimationsList animation) {
    return animation == IdleStandard || animation == BathroomIdle || animation == WaitngForShower ||
           animation == SleepingLoop;
}

void AnimationManager::PlayAnimation(AnimationsList animation) {
    // An inactive pet makes no sound, and neither its number nor its counters change.
    if (!Owner().IsActive()) return;
    if (const std::optional<SoundList> sound = OwnSound(animation)) PlayVoice(*sound);

    const int id = CurrentAnimationID(animation);
    // An unlisted animation writes -1 to the animator, but currentAnimation and the HUD block keep
    // their values.
    characterAnimator->SetInt(animatorVariableName, id);
    if (id < 0) return;

    // The number serves as a position in the list, which is why the entries must stand in the
    // order of their numbers.
    Constants::blockClickOnUI = animations->at(id).blockClick;
    // Any change of animation clears the counts of all kinds, so a fidget needs an unbroken run of
    // the same idle.
    if (animation != currentAnimation) {
        currentAnimation = animation;
        ResetExtendedCounters();
    }
    // A loop that is already running is not entered again, so nothing else would report its length.
    if (IsIdleAnimation(animation)) StartWait();
}

// PlayAnimation does not tell its caller that it gave up on an inactive pet, so the check is
// repeated before the voice.
void AnimationManager::PlayWithVoice(AnimationsList animation, SoundList sound) {
    PlayAnimation(animation);
    if (Owner().IsActive()) PlayVoice(sound);
}

// Stopping first keeps a single timer pending. For an idle just begun the length may still be that
// of the state before; ReturnToIdle restarts the timer when the new one is reported.
void AnimationManager::StartWait() {
    Stop(waitName);
    Start(Wait(animationLength), waitName);
}

Sequence AnimationManager::Wait(float time) {
    co_await Seconds(time);
    PlayIdle();
}

/// Boredom and hunger have no idle of their own in the list: they colour the standard one.
void AnimationManager::ShowMood() {
    // In a world, in bed or in the wardrobe neither mood shows. The kitchen hides boredom but not
    // hunger.
    const bool isOccupied = Constants::InWorld() || Constants::inBed || Constants::inWardrobe;
    characterAnimator->SetBool("IsBored", Constants::isBored && !isOccupied && !Constants::InKitchen());
    characterAnimator->SetBool("IsHungry", Constants::isHungry && !isOccupied);
}

// The first match wins, so where the pet is comes before how it feels: a hungry pet in the shower
// waits for the shower. Several cases play the same standard idle but pass their own kind, which
// keeps their counts apart. The toilet, bed, wardrobe and sleepy cases are not counted and lead to
// no fidget.
void AnimationManager::PlaySuitableIdle() {
    if (Constants::InWorld()) return PlayCountedIdle(IdleStandard, IdleKind::Standard);
    if (LiesAsleep()) return PlayCountedIdle(SleepingLoop, IdleKind::Sleeping);
    if (Constants::inShower || Constants::isUsingSink) {
        return PlayCountedIdle(WaitngForShower, IdleKind::WaitingForShower, loopsBeforeShowerFidget);
    }
    if (Constants::onToilet) return PlayAnimation(BethroomSittingOnToilet);
    if (Constants::InKitchen()) return PlayCountedIdle(IdleStandard, IdleKind::WaitingForFood);
    if (Constants::inBed || Constants::inWardrobe) return PlayAnimation(IdleStandard);
    if (Constants::isSleepy) return PlayAnimation(SleepyIdle);
    if (Constants::isBored) return PlayCountedIdle(IdleStandard, IdleKind::Bored);
    if (Constants::isDirty) return PlayCountedIdle(BathroomIdle, IdleKind::Dirty);
    if (Constants::isHungry) return PlayCountedIdle(IdleStandard, IdleKind::Hungry);
    PlayCountedIdle(IdleStandard, IdleKind::Standard);
}

// With the default of 6, six calls play the idle and raise the count to 6, and the seventh plays a
// fidget and clears it. The shower gets there on its fifth call. The count is raised after
// PlayAnimation, because a change of animation clears the counters inside it. During the tutorial
// no fidget comes.
void AnimationManager::PlayCountedIdle(AnimationsList idle, IdleKind kind, int loopsBeforeFidget) {
    if (extCounters[kind] == loopsBeforeFidget && !Constants::tutorial) {
        PlayExtendedAnimation(idle);
        ResetExtendedCounters();
    } else {
        PlayAnimation(idle);
        ++extCounters[kind];
    }
}

/// Where no fidget suits, the idle loop runs on uncounted until something else is played.
void AnimationManager::PlayExtendedAnimation(AnimationsList idle) {
    // The first three idles name their own case. The others all arrive as the standard idle, so
    // the flags are asked again, in the same order as in PlaySuitableIdle.
    if (idle == SleepingLoop) {
        PlayAnimation(DreamingExtended);
    } else if (idle == WaitngForShower) {
        PlayShowerFidget();
    } else if (idle == BathroomIdle) {
        PlayDirtyFidget();
    } else if (Constants::InKitchen()) {
        PlayAnimation(WaitingForFood);
    } else if (Constants::isBored) {
        PlayBoredFidget();
    } else if (Constants::isHungry) {
        PlayHungryFidget();
    } else {
        PlayStandardFidget();
    }
}

// The jump comes in 50% of cases, the dance in 45% (90% of the other half) and the screen knock in
// 5%, the last in the main scene alone.
void AnimationManager::PlayStandardFidget() {
    if (RandomIntValue(50)) {
        PlayWithVoice(HappyJump, SoundList::CharacterAnimation_JumpSpin);
    } else if (RandomIntValue(90)) {
        PlayWithVoice(BoredDance, SoundList::CharacterAnimation_TipToeExtended);
    } else if (SceneManager::IsActive(SceneReferenceId::Main_Scene)) {
        // PlayCharacterAnimationVFX compares this with the current room when the clip asks for its
        // effect.
        prevRoomTemp = Constants::currentRoom;
        PlayWithVoice(ScreenKnocking, SoundList::CharacterAnimation_ScreenJump);
    }
}

// The draws follow one another, which gives 25% for the clock, 37.5% for the stretch, about 28.1%
// for the stare and about 9.4% for the wink.
void AnimationManager::PlayBoredFidget() {
    if (RandomIntValue(25)) {
        PlayWithVoice(BoredPlayingClock, SoundList::CharacterAnimation_HappyExtended);
    } else if (RandomIntValue(50)) {
        PlayWithVoice(BoredScretch, SoundList::CharacterAnimation_ScratchExtended);
    } else if (RandomIntValue(75)) {
        PlayWithVoice(BoredStare, SoundList::CharacterAnimation_StareExtended);
    } else {
        PlayWithVoice(BoredWink, SoundList::CharacterAnimation_WinkExtended);
    }
}

void AnimationManager::PlayHungryFidget() {
    if (RandomIntValue(50)) {
        PlayWithVoice(HungryShowing, SoundList::CharacterAnimation_Wave);
    } else {
        PlayWithVoice(HungryShowing2, SoundList::CharacterAnimation_Yawing);
    }
}

void AnimationManager::PlayDirtyFidget() {
    if (RandomIntValue(50)) {
        PlayWithVoice(DirtyExtended1, SoundList::CharacterAnimation_Scratch);
    } else {
        PlayWithVoice(DirtyExtended2, SoundList::CharacterAnimation_HandRubExtended);
    }
}

// No fidget plays at the sink or while there is foam on the pet. A missing foam holder counts as
// no foam.
void AnimationManager::PlayShowerFidget() {
    const Handle<Object>& foam = CharacterChannels::foamHolderStatic;
    if (Constants::isUsingSink || (foam && foam->ChildCount() > 0)) return;
    PlayAnimation(RandomIntValue(50) ? WaitingForShowerExtended1 : WaitingForShowerExtended2);
}

}  // namespace house
