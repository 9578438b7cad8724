/*
 * Turns actions in the rooms into Animator parameters, and keeps no state of its own. Lasting
 * conditions are booleans, which stay as set until the caller passes the opposite state, and
 * single motions are triggers. Where a number goes with a boolean, the number is written first, so
 * that it is already in place when the boolean changes.
 */
#include "framework/scenes/ObjectAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace framework {

void ObjectAnimations::PlayDoorAnimation(Animator& animator, int index, bool state) {
    animator.SetInt(openDoorReferenceIDName, index);
    animator.SetBool(openDoorAnimationName, state);
}

void ObjectAnimations::PlayWardrobeAnimation(Animator& animator, int index, bool state) {
    // The wardrobe shares this parameter with the doors, so renaming it affects both.
    animator.SetInt(openDoorReferenceIDName, index);
    animator.SetBool(wardrobeAnimationName, state);
}

void ObjectAnimations::PlayFlowerPotAnimation(Animator& animator, const Handle<ParticleSystem>& plantVFX) {
    // Tested before the particles as well, so touching the pot again midway neither replays the
    // effect nor sets the trigger.
    if (animator.IsInState("Flower_Pot_Touched")) return;
    if (plantVFX) plantVFX->Play();
    animator.SetTrigger(flowerPotAnimationName);
}

void ObjectAnimations::PlayLanternAnimation(Animator& animator) {
    if (!animator.IsInState("Lantern_Touched")) animator.SetTrigger(lanternTouchedAnimationName);
}

void ObjectAnimations::PlayDecorEnabledCamAnimation(Animator& animator, bool state) {
    animator.SetBool(decorEnabledCamAnimationName, state);
}

void ObjectAnimations::PlayMainDecorButtonsEnabledAnimation(Animator& animator, bool state) {
    animator.SetBool(mainDecorButtonsEnabledAnimationName, state);
}

void ObjectAnimations::PlayUsingBathroomAnimation(Animator& animator, bool state) {
    animator.SetBool(usingToiletAnimationName, state);
}

void ObjectAnimations::MoveFoodCartAnimation(Animator& animator, bool state, int index) {
    animator.SetInt(moveSideCartName, index);
    animator.SetBool(moveFoodCartName, state);
}

void ObjectAnimations::FoodItemAnimation(Animator& animator) {
    // Unlike the flower pot and the lantern, this sets its trigger without checking the current
    // state.
    animator.SetTrigger(foodItemAnimationName);
}

void ObjectAnimations::FoodPlateAnimation(Animator& animator, bool state) {
    animator.SetBool(foodPlateAnimationName, state);
}

}  // namespace framework
