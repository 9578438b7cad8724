#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace framework {

/// The animator parameters of the things that move in the rooms, named in one place.
struct ObjectAnimations {
    static constexpr std::string_view wardrobeAnimationName = "WardrobeOpen";
    static constexpr std::string_view flowerPotAnimationName = "FlowerPotTouched";
    static constexpr std::string_view openDoorAnimationName = "LivingroomDoorOpen";
    static constexpr std::string_view openDoorReferenceIDName = "DecorReferenceID";
    static constexpr std::string_view lanternTouchedAnimationName = "LanternTouched";
    static constexpr std::string_view decorEnabledCamAnimationName = "DecorEnabled";
    static constexpr std::string_view mainDecorButtonsEnabledAnimationName = "MainDecorButtonsEnabled";
    static constexpr std::string_view usingToiletAnimationName = "UsingBathroom";
    static constexpr std::string_view moveFoodCartName = "MoveCart";
    static constexpr std::string_view moveSideCartName = "MoveSide";
    static constexpr std::string_view foodItemAnimationName = "AnimateFood";
    static constexpr std::string_view foodPlateAnimationName = "FoodPressed";

    /// `index` is the decor variant that is in place.
    static void PlayDoorAnimation(Animator& animator, int index, bool state);
    static void PlayWardrobeAnimation(Animator& animator, int index, bool state);
    /// These two do nothing while their animation is still playing.
    static void PlayFlowerPotAnimation(Animator& animator, const Handle<ParticleSystem>& plantVFX);
    static void PlayLanternAnimation(Animator& animator);

    static void PlayDecorEnabledCamAnimation(Animator& animator, bool state);
    static void PlayMainDecorButtonsEnabledAnimation(Animator& animator, bool state);
    static void PlayUsingBathroomAnimation(Animator& animator, bool state);
    /// `index` is the side to which the cart moves.
    static void MoveFoodCartAnimation(Animator& animator, bool state, int index);
    static void FoodItemAnimation(Animator& animator);
    static void FoodPlateAnimation(Animator& animator, bool state);
};

}  // namespace framework
