#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/assets/Data.h"
#include "engine/scene/Component.h"
#include "framework/audio/SoundList.h"
#include "framework/core/Identifiers.h"
#include "house/pet/AnimationChannels.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace house {

/// One entry of the pet's list of animations. The entry with number n stands at position n.
struct Animation {
    static void Describe(Schema<Animation>& schema);

    AnimationsList animation{};
    /// What is written to the animator's "AnimationID".
    int animationID = 0;
    /// The HUD's buttons are ignored while it plays.
    bool blockClick = false;
    /// An idle follows when its state has played once.
    bool returnToIdleAnimation = false;
};

enum class CharacterAnimationVFXType { LickingSpitVFX, ScreenSpitVFX };

/// A particle effect that the pet's clips set off.
struct CharacterAnimationVFX {
    static void Describe(Schema<CharacterAnimationVFX>& schema);

    Handle<ParticleSystem> vfx;
    CharacterAnimationVFXType vFXType{};
};

/// Directs the pet's animator. Everything that animates the pet goes through it; left alone, it plays the
/// idle that suits the pet's state and slips in a fidget every few loops.
class AnimationManager : public Component, public AnimationChannels {
public:
    /// That of the pet which was made last.
    static inline Handle<AnimationManager> _instance;

    /// Numbers for PlayTutorialStartAnimation: out of sight, and coming out of the time machine.
    static constexpr int unseenAnimationID = 1000;
    static constexpr int comingOutAnimationID = 1001;

    static void Describe(Schema<AnimationManager>& schema);

    void PlayInteractiveAnimation(AnimationsList animation);
    /// With no animation, the idle that suits the pet's state.
    void PlayIdle(std::optional<AnimationsList> animation = std::nullopt);
    /// Jumps to the idle without a cross-fade.
    void PlayInstantIdle();
    /// Writes a number that need not be in the list, and changes nothing else.
    void PlayTutorialStartAnimation(int animationID);
    void PlayTappingAnimation();
    void PlayAfterShowerSideAnimation();

    /// Told the length of each state that the animator enters.
    void ReturnToIdle(float animationDuration);
    void PlayCharacterAnimationVFX(CharacterAnimationVFXType vFXType);

    /// A developer's way to step through the animations.
    void PlayNextAnimation();
    void PlayPreviousAnimation();

    /// -1 for an animation that is not listed.
    int CurrentAnimationID(AnimationsList animation) const;
    AnimationsList GetAnimationByID(int index) const;

    Handle<Animator> characterAnimator;
    /// The last one played through the list.
    AnimationsList currentAnimation{};

private:
    /// Each has its own count of loops towards a fidget.
    enum class IdleKind { Standard, Bored, Hungry, Dirty, WaitingForShower, WaitingForFood, Sleeping };

    static constexpr int firstBrowsedID = 21;
    static constexpr int lastBrowsedID = 70;

    static bool IsIdleAnimation(AnimationsList animation);

    void OnBuilt() override;
    void OnWake() override;
    void OnEnable() override;

    void PlayAnimation(AnimationsList animation);
    void PlayWithVoice(AnimationsList animation, SoundList sound);
    void StartWait();
    Sequence Wait(float time);

    void ShowMood();
    void PlaySuitableIdle();
    void PlayCountedIdle(AnimationsList idle, IdleKind kind, int loopsBeforeFidget = 6);
    void PlayExtendedAnimation(AnimationsList idle);
    void PlayStandardFidget();
    void PlayBoredFidget();
    void PlayHungryFidget();
    void PlayDirtyFidget();
    void PlayShowerFidget();
    void ResetExtendedCounters() { extCounters.clear(); }

    Data<std::vector<Animation>> animations;
    std::vector<CharacterAnimationVFX> characterAnimationVFXes;

    std::map<IdleKind, int> extCounters;
    /// The length last reported for an animation that returns to idle.
    float animationLength = 0;
    /// The room in which the pet last began to knock on the screen.
    ModelReferenceId prevRoomTemp{};
    int animCounter = firstBrowsedID;
};

}  // namespace house
