/*
 * Answers questions about the game's present state and supplies the pet's fixed poses. The scene
 * questions ask the SceneManager about lists of scenes, and IsUsingFeature combines the shared
 * flags. The two orientation methods are tables from an id to a position, a rotation and a scale,
 * in that order.
 */
#include "framework/core/Constants.h"

#include <algorithm>
#include <stdexcept>

#include "framework/scenes/SceneManager.h"
#include "platform/Device.h"

namespace framework {

namespace {

// One active scene from the list is enough, whatever else is active.
bool IsAnyActive(std::initializer_list<SceneReferenceId> scenes) {
    return std::ranges::any_of(scenes, SceneManager::IsActive);
}

// The mirroring is the -1 in the z scale. The beds share this rotation and scale and differ only
// in position.
CharacterSetup BedPose(Vec3 position) {
    // The pet lies mirrored, so that it faces the room.
    return {position, {0, 134, 0}, {1, 1, -1}};
}

}  // namespace

bool Constants::IsUsingFeature() {
    return inBed || inShower || inWardrobe || onToilet || isUsingSink || isUsingMixer || inFridge;
}

bool Constants::IsCharacterAvailableInScene() {
    using enum SceneReferenceId;
    // Lists the scenes without the pet, so a scene that is not named here counts as having it.
    return !IsAnyActive(
        {Swingfall_Scene, GetItRight_Scene, WhackGame_Scene, RocketGame_Scene, Connect4_Scene});
}

bool Constants::IsWorldScene() {
    using enum SceneReferenceId;
    // Works the other way round: a new world scene is not recognised until it is added here.
    return IsAnyActive({Egypt_Scene, Future_Scene, Greece_Scene, Pirate_Scene, Stone_Scene});
}

bool Constants::IsSwingfall() {
    return SceneManager::IsActive(SceneReferenceId::Swingfall_Scene);
}

bool Constants::InternetAvailable() {
    return platform::Device::Current().IsNetworkReachable();
}

CharacterSetup Constants::CharacterRoomOrientation(ModelReferenceId room) {
    using enum ModelReferenceId;
    switch (room) {
        // These four rooms share one pose, so a change to it moves the pet in all of them.
        case LivingroomModel:
        case BathroomModel:
        case BedroomModel:
        case Egypt: return {{0, 0.0006f, 0}, Vec3(0), Vec3(1.2f)};
        case KitchenModel: return {Vec3(0), {-15, 0, 0}, Vec3(1.4f)};
        case FoodShop: return {Vec3(0), Vec3(0), Vec3(1.4f)};
        case Sink: return {{0, 0.0084f, -0.2235f}, Vec3(0), Vec3(2.059817f)};
        // A room without a case ends here, so a new one needs its pose before it is asked for.
        default: throw std::logic_error("CharacterSetup, can't find modelReferenceId (Constants)");
    }
}

CharacterSetup Constants::CharacterFeatureOrientation(FeatureReferenceId feature) {
    using enum FeatureReferenceId;
    switch (feature) {
        // The zero scale shrinks the pet to nothing while the shaker is in use.
        case Shaker: return {Vec3(0), Vec3(0), Vec3(0)};
        case Toilet: return {{0.074f, 0.021f, -0.294f}, {0, -17.49f, 0}, Vec3(1.5f)};
        case Bathtub: return {{-0.0702f, 0.0242f, -0.1781f}, {0, 66.72f, 0}, Vec3(1.2f)};
        case Wardrobe: return {{-0.0444f, 0.0027f, 0.0053f}, {1.972f, -60.121f, 0}, Vec3(0.9f)};
        case Dance: return {Vec3(0), {0, 13.735f, 0}, Vec3(0.9f)};
        case Bed: return BedPose({0.0158f, 0.0464f, -0.211f});
        case BedUts: return BedPose({0.0179f, 0.0528f, -0.1792f});
        case BedRoyal: return BedPose({0.0158f, 0.0408f, -0.2021f});
        case BedMagicForest: return BedPose({0.0158f, 0.0464f, -0.1889f});
        default: throw std::logic_error("CharacterSetup, can't find featureReferenceId (Constants)");
    }
}

}  // namespace framework
