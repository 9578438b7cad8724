/*
 * Registers a state behaviour that passes on the entered state's seconds, either to a channel or
 * to the AnimationManager.
 */
#include "house/pet/ReturnToIdlePatch.h"

#include "engine/animation/AnimationHooks.h"
#include "framework/scenes/SceneManager.h"
#include "house/pet/AnimationManager.h"

namespace house {
namespace {

const Registered<StateBehaviour> registration({"ReturnToIdlePatch", [](Animator&, float seconds) {
                                                   ReturnToIdlePatch::OnStateEnter(seconds);
                                               }});

}  // namespace

void ReturnToIdlePatch::OnStateEnter(float stateSeconds) {
    // The scene is tested first, so in that scene the channel gets the report even if an
    // AnimationManager exists. With neither, it is dropped.
    if (SceneManager::IsActive(SceneReferenceId::Swingfall_Scene)) {
        swingfallStateEnteredEvent.Raise(stateSeconds);
    } else if (AnimationManager::_instance) {
        AnimationManager::_instance->ReturnToIdle(stateSeconds);
    }
}

}  // namespace house
