/*
 * Lets a world call for its effects without knowing who shows them: a sender raises a channel, and
 * WorldVFXController answers while it is enabled.
 */
#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace timetravel {

/// Starts the effects of a world.
struct WorldVFXChannels {
    enum class AnimationVFX {
        Egypt_BowlCoins,
        Egypt_Cubes,
        Egypt_Jars,
        Egypt_Bottle,
        Egypt_Bug,
        Greece_Trident,
        Greece_Vase,
        Greece_BowArrow,
        Greece_Lightning,
        Greece_Torch,
        Future_Gun,
        Future_Platform,
        Future_Robot,
        Future_SpaceShip,
        Future_Portal,
        Pirate_Sword,
        Pirate_Parrot,
        Pirate_Cup,
        Pirate_Binoculars,
        Pirate_Map,
        Stone_Hammer,
        Stone_Rock,
        Stone_Boomerang,
        Stone_Egg,
        Stone_Chalk,
        World_Portal,
        World_Portal_Out_Effect,
    };

    // Adds the groups of one effect to those already shown; it takes disableVFXEvent to hide them
    // again.
    static inline Channel<AnimationVFX> enableVFXEvent;
    static inline Channel<> disableVFXEvent;
    static inline Channel<float> initRayOfLightEvent;
    // True gives the rays their on colour, false their off colour.
    static inline Channel<bool> setRayOfLightsStateEvent;
};

}  // namespace timetravel
