/*
 * A tap starts one timed blow: the area effector goes on, a sequence waits out the duration and
 * switches it off again. While the candy is in the trigger, its drag and the effector's force are
 * set to suit it.
 */
#include "minigames/swingfall/Airbag.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/AreaEffector2D.h"
#include "framework/audio/AudioManager.h"
#include "minigames/swingfall/Candy.h"

namespace minigames {
namespace {

const ComponentRegistration<Airbag> registration;

}  // namespace

void Airbag::Describe(Schema<Airbag>& schema) {
    schema.Field("effectDuration", &Airbag::effectDuration);
    schema.Field("forceMagnitude", &Airbag::forceMagnitude);
    schema.Field("forceMagnitudeCandyOnly", &Airbag::forceMagnitudeCandyOnly);
    schema.Field("candyLinearDrag", &Airbag::candyLinearDrag);
}

void Airbag::ActivateAreaEffector() {
    if (areaEffector2D->IsEnabled()) return;
    Owner().Get<Animator>()->SetTrigger("AirCushionPush");
    Start(Blow());
    PlayAirCushionSound();
}

void Airbag::OnWake() {
    areaEffector2D = Owner().Get<AreaEffector2D>();
    areaEffector2D->SetEnabled(false);
}

void Airbag::OnTriggerStay2D(Collider2D& other) {
    const Handle<Candy> candy = Candy::Of(other);
    if (!candy) return;
    if (candyLinearDrag != 0) candy->ChangeLinearDrag(candyLinearDrag);
    // The bubble makes the candy heavy, so it needs the larger force: with the default numbers 100
    // on a mass of 50 gives 2, and 5 on a mass of 2 gives 2.5.
    areaEffector2D->forceMagnitude = candy->IsInBubble() ? forceMagnitude : forceMagnitudeCandyOnly;
}

void Airbag::PlayAirCushionSound() {
    constexpr std::array sounds{SoundList::Swingfall_PumpTap1, SoundList::Swingfall_PumpTap2,
                                SoundList::Swingfall_PumpTap3};
    // Takes the three sounds in turn; the fourth blow has index 3 % 3 = 0 and plays the first
    // again.
    PlaySound(sounds[soundCounter++ % sounds.size()]);
}

Sequence Airbag::Blow() {
    areaEffector2D->SetEnabled(true);
    co_await Seconds(effectDuration);
    areaEffector2D->SetEnabled(false);
}

}  // namespace minigames
