/*
 * Animates one token: a tween carries it to its cell, and animator triggers add the bounce and the
 * winning effect.
 */
#include "minigames/connectfour/MovingToken.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/render/MeshOutline.h"

namespace minigames {
namespace {

const ComponentRegistration<MovingToken> registration;

}  // namespace

void MovingToken::Describe(Schema<MovingToken>& schema) {
    schema.Required("animator", &MovingToken::animator);
    schema.Field("animTime", &MovingToken::animTime);
    schema.Operation("AnimateDrop", &MovingToken::AnimateDrop);
}

void MovingToken::MoveToPosition(Vec3 target) {
    // The tween moves the token over animTime, so it hasn't arrived when this returns.
    Tween::Move(&Owner(), target, animTime).WithEase(Ease::OutBounce);
}

void MovingToken::AnimateDrop() {
    animator->SetTrigger("Bounce");
}

void MovingToken::EnableOutline() {
    // The outline is optional: a token without one still plays its winning animation.
    if (const Handle<MeshOutline> outline = Owner().Get<MeshOutline>()) outline->SetEnabled(true);
    animator->SetTrigger("Win");
}

}  // namespace minigames
