/*
 * Turns pointer presses and releases into picks in the 3D scene and reports them over the channels
 * of the rooms, the pet and the trophy room. A press remembers the picked object and tells the
 * features that the game state selects; a release tells them to let go. If the pointer is then
 * over an object of the same name, SendRaycastHit completes the tap. The state is read anew at
 * each of the two moments, so a release goes by the state of its own frame.
 */
#include "framework/input/RaycastFunctions.h"

#include <charconv>
#include <utility>

#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "framework/assets/AddressableManager.h"
#include "framework/core/Constants.h"
#include "framework/scenes/SceneManager.h"
#include "house/bathroom/BathroomChannels.h"
#include "house/bathroom/SinkChannels.h"
#include "house/kitchen/FoodShopChannels.h"
#include "house/kitchen/KitchenChannels.h"
#include "house/pet/CharacterChannels.h"
#include "timetravel/trophyroom/TrophyRoomAssetsChannels.h"

namespace framework {
namespace {

using house::CharacterChannels;
using timetravel::TrophyRoomAssetsChannels;

const ComponentRegistration<RaycastFunctions> registration;

constexpr float reach = 30;

bool PetCanBeTouched() {
    return !Constants::IsUsingFeature() && !Constants::InWorld() && !Constants::isSleeping;
}

bool InTrophyRoom() {
    return SceneManager::IsActive(SceneReferenceId::TrophyRoom_Scene);
}

/// The foods of the shop are named "Food_<n>".
void AnimateFoodShopItem(const Handle<Object>& foodItem, bool state) {
    // The length of "Food_", after which the number starts.
    constexpr std::size_t prefixLength = 5;
    if (!foodItem) return;
    const std::string& name = foodItem->name;
    // The length test also guards the indexing below, which needs at least one character after the
    // prefix.
    if (name.size() <= prefixLength || name.find("Food") == std::string::npos) return;

    int number = 0;
    const char* end = name.data() + name.size();
    const auto parsed = std::from_chars(&name[prefixLength], end, number);
    // The rest of the name must be a number to its end: "Food_12" raises 12, while "Food_12b"
    // raises nothing.
    if (parsed.ec == std::errc() && parsed.ptr == end)
        house::FoodShopChannels::animateFoodPlateEvent.Raise(state, number);
}

}  // namespace

Handle<Object> RaycastFunctions::RaycastFunction3D(Vec2 touchPosition, const Camera& camera) {
    // Most of these are on the pet for the soap, the shower and the toothbrush to find.
    const LayerMask tappable =
        LayerMask::Except({"SpongeDetector", "Foam", "FoodInTeeth", "Toothpaste", "Groceries"});
    // Objects on the excluded layers do not stop the ray, so it can hit what lies behind them.
    // Nothing within reach gives null.
    const std::optional<RaycastHit> hit =
        Physics::Raycast(camera.ScreenPointToRay(touchPosition), reach, tappable);
    return hit ? hit->object : nullptr;
}

bool RaycastFunctions::IsPointerOnUI() {
    return static_cast<bool>(UiSystem::ObjectAt(Input::PointerPosition()));
}

void RaycastFunctions::OnUpdate() {
    // Also a release that is blocked ends the press, or a later one would complete it to a tap.
    const Handle<Object> pressed = Input::PointerWentUp() ? std::exchange(clickedObject, nullptr) : nullptr;
    // Press and Release dereference the camera without a test and rely on this check.
    if (!raycastCamera || Constants::blockClickOn3DObjects || AddressableManager::IsLoaderOpen()) return;

    if (Input::PointerWentDown()) {
        Press();
    } else if (Input::PointerWentUp()) {
        Release(pressed);
    }
}

void RaycastFunctions::Press() {
    // Sends null first, so that listeners drop the previous tap before a new one can complete.
    SendRaycastHit(nullptr);
    clickedObject = RaycastFunction3D(Input::PointerPosition(), *raycastCamera);

    // The shower goes before the sink, and only one of them is told. Both also hear of a press
    // that hit nothing, so their listeners must accept null; the pet and the kitchen are told only
    // of a real object.
    if (Constants::inShower) {
        house::BathroomChannels::checkSelectedItemEvent.Raise(clickedObject);
    } else if (Constants::isUsingSink) {
        house::SinkChannels::checkSelectedToothbrushEvent.Raise(clickedObject);
    }
    if (clickedObject && PetCanBeTouched()) {
        CharacterChannels::characterTappingEvent.Raise(true, clickedObject->name);
        CharacterChannels::characterPettingEvent.Raise(true, clickedObject->name);
    }
    if (clickedObject && Constants::InKitchen())
        house::KitchenChannels::checkSelectedItemEvent.Raise(clickedObject);
    if (InTrophyRoom()) TrophyRoomAssetsChannels::checkSelectedItemEvent.Raise(clickedObject);
    AnimateFoodShopItem(clickedObject, true);
}

void RaycastFunctions::Release(Handle<Object> pressed) {
    // Picks again where the pointer is now, so a drag from one object to another of a different
    // name makes no tap.
    const Handle<Object> hit = RaycastFunction3D(Input::PointerPosition(), *raycastCamera);

    // The release events go out whether or not anything was hit, so an item let go over empty
    // space is reported too.
    if (Constants::inShower) {
        house::BathroomChannels::checkReleasedItemEvent.Raise();
    } else if (Constants::isUsingSink) {
        house::SinkChannels::checkReleasedToothbrushEvent.Raise();
    }
    if (Constants::InKitchen()) house::KitchenChannels::checkReleasedItemEvent.Raise();
    if (PetCanBeTouched()) {
        // False with an empty name ends the petting and the tapping that Press began with true.
        CharacterChannels::characterPettingEvent.Raise(false, "");
        CharacterChannels::characterTappingEvent.Raise(false, "");
    }
    if (InTrophyRoom()) TrophyRoomAssetsChannels::checkReleasedItemEvent.Raise();

    // Objects are matched by name and not by identity, so two that share a name count as one, and
    // a nameless one never completes a tap. `pressed` is null when the press hit nothing.
    if (pressed && hit && !pressed->name.empty() && pressed->name == hit->name) {
        SendRaycastHit(hit);
        AnimateFoodShopItem(hit, false);
    }
}

}  // namespace framework
