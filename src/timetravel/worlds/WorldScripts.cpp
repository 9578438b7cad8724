/*
 * Holds the performances of five worlds as constant data and makes a component type of each. A
 * script gives a theme, one special task and four plain ones; with the candy of WorldItems they
 * add up to tasksPerWorld. Each task ties the name of the tapped object to an animation, an effect
 * and a sound. A small controller class hands its script to the WorldController constructor, and
 * the registrations at the end announce the classes to the engine, so a new world needs a script,
 * a class and a registration.
 */
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "timetravel/worlds/LensrigWorldController.h"
#include "timetravel/worlds/WorldController.h"

namespace timetravel {
namespace {

using enum AnimationsList;
using enum SoundList;
using enum WorldVFXChannels::AnimationVFX;

// WorldVFXController compares the effect of a row, such as Egypt_BowlCoins, with the effect ids of
// its groups, so a row whose effect has no group there shows no props. The scripts have static
// storage and so outlive each controller built from them.
constexpr WorldScript egypt{
    .theme = MusicList::Egypt_Theme,
    .special = {"GoldJar", TimeTravelEgypt5, Egypt_BowlCoins, "76_Egypt5", CharacterEgypt_Coins},
    .plain = {{
        {"EgyptStatue", TimeTravelEgypt4, Egypt_Jars, "75_Egypt4", CharacterEgypt_Cups},
        {"EgyptCubes", TimeTravelEgypt3, Egypt_Cubes, "74_Egypt3", CharacterEgypt_Cubes},
        {"EgyptBottle", TimeTravelEgypt, Egypt_Bottle, "71_Egypt1", CharacterEgypt_Bottle},
        {"EgyptBug", TimeTravelEgypt2, Egypt_Bug, "72_Egypt2", CharacterEgypt_Bug},
    }},
};

// Animations, effects and sounds are written bare through the using enum lines above, while the
// theme keeps its prefix because MusicList is not brought in. An enumerator name shared by two of
// the three enums would stop this file from compiling.
constexpr WorldScript future{
    .theme = MusicList::Future_Theme,
    .special = {"FutureGun", TimeTravelFuture2, Future_Gun, "79_FutureGun", CharacterFuture_Gun},
    .plain = {{
        {"Platform", TimeTravelFuture3, Future_Platform, "83_FutureJumpOfPlatform",
         CharacterFuture_Hoverboard},
        {"Body", TimeTravelFuture5_RobotMoves, Future_Robot, "87_FutureEatCandy", CharacterFuture_Robot},
        {"FlyingSaucer", TimeTravelFutureSuckedIn, Future_SpaceShip, "78_FutureThrounOutOfSaucer",
         CharacterFuture_SpaceShip},
        {"Portal", TimeTravelFuture4_SuckedIn, Future_Portal, "110_FutureThrownOutFromLeft",
         CharacterFuture_Teleports},
    }},
};

constexpr WorldScript pirate{
    .theme = MusicList::Pirates_Theme,
    .special = {"Pirate_Assets_Sword", TimeTravelPirate3, Pirate_Sword, "97_PirateSword",
                CharacterPirate_Sword},
    .plain = {{
        {"Pirate_Assets_Mug", TimeTravelPirate5, Pirate_Cup, "100_PirateMug", CharacterPirate_Drinking},
        {"Parrot", TimeTravelPirate_ParrotToShoulder, Pirate_Parrot, "93_PirateParot",
         CharacterPirate_Parrot},
        {"Pirate_Assets_Binoculars", TimeTravelPirate4, Pirate_Binoculars, "98_PirateBinoculars",
         CharacterPirate_Binoculars},
        {"Pirate_Assets_Map", TimeTravelPirate2_Map, Pirate_Map, "95_PirateMap", CharacterPirate_Map},
    }},
};

constexpr WorldScript greece{
    .theme = MusicList::Greece_Theme,
    .special = {"Assets_Greece_Trient", TimeTracelGreece5, Greece_Trident, "92_GreeceTrident",
                CharacterGreece_Poseidon},
    .plain = {{
        {"Assets_Greece_Vase4", TimeTravelGreece2, Greece_Vase, "89_GreecePot", CharacterGreece_Vase},
        {"Assets_Greece_Bow_and_Arrow", TimeTravelGreece4, Greece_BowArrow, "91_GreeceBow",
         CharacterGreece_Arrow},
        {"Assets_Greece_Lightning", TimeTravelGreece, Greece_Lightning, "88_GreeceLightning",
         CharacterGreece_Lightning},
        {"Assets_Greece_Torch", TimeTravelGreece3, Greece_Torch, "90_GreeceFire", CharacterGreece_Pillar},
    }},
};

constexpr WorldScript stone{
    .theme = MusicList::Stone_Theme,
    .special = {"Hammer_Chisel", TimeTravelStone5, Stone_Hammer, "106_Stone_Hammer", CharacterStone_Axe},
    .plain = {{
        {"Rock", TimeTravelStone, Stone_Rock, "101_Stone_Rock", CharacterStone_Rock},
        {"Boomerang", TimeTravelStone4, Stone_Boomerang, "105_Stone_Boomerang", CharacterStone_Boomerang},
        {"StoneAge_Egg", TimeTravelStone2, Stone_Egg, "103_Stone_2", CharacterStone_Egg},
        {"Chalk", TimeTravelStone3, Stone_Chalk, "104_Stone_Chalk", CharacterStone_Chalk},
    }},
};

// The script is all that sets this class apart, yet the world needs a type of its own, since
// ComponentRegistration works by type and is given no script.
class EgyptWorldController : public WorldController {
public:
    EgyptWorldController() : WorldController(egypt) {}
};

class FutureWorldController : public WorldController {
public:
    FutureWorldController() : WorldController(future) {}
};

class PirateWorldController : public WorldController {
public:
    PirateWorldController() : WorldController(pirate) {}
};

class StoneWorldController : public WorldController {
public:
    StoneWorldController() : WorldController(stone) {}
};

class GreeceWorldController : public WorldController {
public:
    GreeceWorldController() : WorldController(greece) {}

private:
    void OnUpdate() override {
        if (Input::KeyWentUp(Key::S)) LensrigWorldController::Instance()->ShakeCamera(0.15f, 3);
    }
};

// These constants are never named again: constructing them at program start does the registering.
// As the classes sit in an unnamed namespace, no other file can name them.
const ComponentRegistration<EgyptWorldController> egyptRegistration;
const ComponentRegistration<FutureWorldController> futureRegistration;
const ComponentRegistration<PirateWorldController> pirateRegistration;
const ComponentRegistration<GreeceWorldController> greeceRegistration;
const ComponentRegistration<StoneWorldController> stoneRegistration;

}  // namespace
}  // namespace timetravel
