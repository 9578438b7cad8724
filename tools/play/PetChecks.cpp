/*
 * Lets a script check which animation state the pet is in and make it play an animation, both
 * through the one shared AnimationManager.
 */
#include "Session.h"
#include "Vocabulary.h"
#include "engine/animation/Animator.h"
#include "house/pet/AnimationManager.h"

namespace play {
namespace {

using house::AnimationManager;

const CheckRegistration pet("pet STATE", When::Playing, [](Session&, Arguments& arguments) -> Finding {
    const std::string wanted = arguments.Text();
    const auto& manager = AnimationManager::_instance;
    if (!manager || !manager->IsActiveAndEnabled()) return {false, "the pet is not there"};
    const std::string_view state = manager->characterAnimator->StateName();
    // Part of the state's name is enough, so "Idle" also fits "IdleLong".
    return {state.find(wanted) != std::string_view::npos, fmt::format("the pet is in {}", state)};
});

const CommandRegistration perform(
    "perform ANIMATION|NUMBER", When::Playing, [](Session&, Arguments& arguments) {
        // Has to be asked before Text takes the word: numbers start a tutorial animation, names an
        // interactive one.
        if (arguments.NextIsNumber())
            return AnimationManager::_instance->PlayTutorialStartAnimation(arguments.Integer());
        const auto animation = engine::ParseEnum<framework::AnimationsList>(arguments.Text());
        if (!animation) arguments.Fail("the pet has no such animation");
        AnimationManager::_instance->PlayInteractiveAnimation(*animation);
    });

}  // namespace
}  // namespace play
