/*
 * The pet's animator and sounds answer to where the candy is, and a miss ends with the level's
 * restart. The mouth opens and closes as the candy enters and leaves the trigger, and idle states
 * start the Fidget loop through an event. CandyCollected and Miss both set isOver, which silences
 * the triggers and the fidgeting from then on.
 */
#include "minigames/swingfall/PibboTarget.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "house/pet/ReturnToIdlePatch.h"
#include "minigames/swingfall/Candy.h"
#include "minigames/swingfall/SwingfallController.h"

namespace minigames {
namespace {

const ComponentRegistration<PibboTarget> registration;

constexpr std::string_view fidgeting = "Fidget";
constexpr int idleRoundsPerExtra = 6;

}  // namespace

void PibboTarget::Describe(Schema<PibboTarget>& schema) {
    schema.Required("stand", &PibboTarget::stand);
}

void PibboTarget::CandyCollected() {
    isOver = true;
    Stop(fidgeting);
    targetAnimator->SetTrigger("Collected");
    PlaySound(SoundList::Swingfall_EatCandy);
}

void PibboTarget::Miss() {
    isOver = true;
    // A fidget left running could set a trigger in the middle of the sad animation.
    Stop(fidgeting);
    Start(MournAndRestart());
}

void PibboTarget::ReturnToIdle(float animationDuration) {
    // The old loop is stopped first, so one at most runs and it waits by the latest state's
    // length.
    Stop(fidgeting);
    if (!isOver) Start(Fidget(animationDuration), fidgeting);
}

void PibboTarget::OnEnable() {
    SetStandGraphics(Constants::selectedWorld);
    targetAnimator = Owner().GetInParents<Animator>();
    OpenMouth(false);
    house::ReturnToIdlePatch::swingfallStateEnteredEvent.Add(this, &PibboTarget::ReturnToIdle);
}

void PibboTarget::OnDisable() {
    // Undoes the Add of OnEnable, so that the event does not call a pet that is switched off.
    house::ReturnToIdlePatch::swingfallStateEnteredEvent.Remove(this);
}

void PibboTarget::OnTriggerEnter2D(Collider2D& other) {
    if (!isOver && Candy::Of(other)) OpenMouth(true);
}

void PibboTarget::OnTriggerExit2D(Collider2D& other) {
    if (isOver || !Candy::Of(other)) return;
    OpenMouth(false);
    targetAnimator->SetTrigger("Almost");
}

void PibboTarget::SetStandGraphics(WorldRefId world) {
    // Without a controller, or graphics for this world, the stand keeps the sprite it has.
    const Handle<SwingfallController> game = SwingfallController::_instance;
    if (const SwingfallGraphics* graphics = game ? game->GraphicsOf(world) : nullptr)
        stand->sprite = graphics->standSprite;
}

void PibboTarget::OpenMouth(bool state) {
    targetAnimator->SetBool("OpenMouth", state);
    PlaySound(state ? SoundList::Swingfall_CandyNear : SoundList::Swingfall_CandyAway);
}

void PibboTarget::PlayExtra() {
    switch (Random::Range(0, 4)) {
        case 1: targetAnimator->SetTrigger("Hungry"); return PlaySound(SoundList::Swingfall_Hungry);
        case 2: return targetAnimator->SetTrigger("Excited");
        case 3: return targetAnimator->SetTrigger("Anticipating");
        default: return;
    }
}

Sequence PibboTarget::MournAndRestart() {
    PlaySound(SoundList::Swingfall_NoCandySad);
    targetAnimator->SetTrigger("Miss");
    co_await targetAnimator->UntilInState("Swingfall_Miss");
    co_await Seconds(targetAnimator->StateLength());
    SwingfallController::_instance->ResetLevel(false);
}

Sequence PibboTarget::Fidget(float animLength) {
    for (;;) {
        co_await Seconds(animLength);
        // Every sixth wait calls PlayExtra: with a length of 2 seconds, once in 12 seconds. The
        // counter lives outside the sequence, so a restarted loop goes on counting.
        extCounter = (extCounter + 1) % idleRoundsPerExtra;
        if (extCounter == 0) PlayExtra();
    }
}

}  // namespace minigames
