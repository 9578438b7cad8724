/*
 * Every few seconds this picks the one room that would help the pet most and shows that room's
 * bubble together with the notification on its button. A repeating call runs ActivateBubble, which
 * asks WantedRoom for a room and hands it to SetActiveBubble; that clears the old bubble before it
 * shows the new one. Bubbles go away again when a feature comes into use, which OnUpdate watches
 * for, or when another part of the game raises the channel for the room that is being asked for.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Constants.h"
#include "framework/ui/ButtonNotificationController.h"
#include "house/tutorial/SpeachBubbleChannels.h"
#include "progression/EnergyManager.h"
#include "progression/ProgressChannels.h"

namespace house {
namespace {

using progression::EnergyManager;
using progression::RoomProgressId;

constexpr float secondsBetweenHints = 4;
// The limit is inclusive: a need at 30 asks for its room, one at 31 does not.
constexpr float lowNeed = 30;

struct NeedAndRoom {
    RoomProgressId need;
    ModelReferenceId room;
};

/// In the order of EnergyManager::LowestEnergy.
constexpr std::array<NeedAndRoom, 4> roomsOfNeeds{{
    {RoomProgressId::Livingroom, ModelReferenceId::LivingroomModel},
    {RoomProgressId::Kitchen, ModelReferenceId::KitchenModel},
    {RoomProgressId::Bathroom, ModelReferenceId::BathroomModel},
    {RoomProgressId::Bedroom, ModelReferenceId::BedroomModel},
}};

/// A charged time machine comes before any need.
std::optional<ModelReferenceId> WantedRoom() {
    // In the living room a ready time machine is passed over, and the choice falls through to the
    // needs below.
    if (progression::ProgressChannels::timeMachineIsReady &&
        Constants::currentRoom != ModelReferenceId::LivingroomModel) {
        return ModelReferenceId::TimeMachineModel;
    }
    const EnergyManager& needs = *EnergyManager::Instance();
    // The enum value is used as an index, so a value of 1 picks the kitchen. Reordering either the
    // enum or the table alone would send the pet to the wrong room, and a value past the fourth
    // entry makes at() throw.
    const NeedAndRoom& lowest = roomsOfNeeds.at(static_cast<size_t>(needs.lowestEnergy));
    return needs.CurrentEnergy(lowest.need) <= lowNeed ? std::optional(lowest.room) : std::nullopt;
}

struct SpeachBubble {
    static void Describe(Schema<SpeachBubble>& schema) {
        schema.Required("forRoom", &SpeachBubble::forRoom);
        schema.Required("bubble", &SpeachBubble::bubble);
    }

    ModelReferenceId forRoom{};
    Handle<Object> bubble;
};

/// Lets the pet ask for what it needs most, in one speech bubble over the button of the room that helps. It
/// is on the HUD's root, beside the room buttons' markers.
class SpeachBubbleController : public Component, public SpeachBubbleChannels {
public:
    static void Describe(Schema<SpeachBubbleController>& schema) {
        schema.Field("speachBubbles", &SpeachBubbleController::speachBubbles);
    }

private:
    void OnEnable() override {
        buttonNotificationController = Owner().Get<ButtonNotificationController>();
        disableSingleBubbleEvent.Add(this, &SpeachBubbleController::DisableSingleBubble);
        CallRepeating(secondsBetweenHints, secondsBetweenHints, [this] { ActivateBubble(); });
    }

    void OnUpdate() override {
        // The order of the two conditions matters: the flag is only used up while a feature is in
        // use. It then turns false, so the bubbles are hidden once and not again on each frame
        // until another hint has set it.
        if (Constants::IsUsingFeature() && std::exchange(checkForFeature, false)) DisableAllBubbles();
    }

    void OnDisable() override {
        CancelAllCalls();
        disableSingleBubbleEvent.Clear();
    }

    // When no room is wanted, a bubble that is already up stays as it is. The flag is set even
    // then, so the next feature still clears it.
    void ActivateBubble() {
        if (Constants::IsUsingFeature()) return;
        if (const std::optional<ModelReferenceId> room = WantedRoom()) SetActiveBubble(*room);
        checkForFeature = true;
    }

    void SetActiveBubble(ModelReferenceId room) {
        const Handle<Object> bubble = SpeachBubbleToActivate(room);
        // A bubble that is already showing is left alone, so its button notification isn't
        // activated anew at every hint. A room that isn't available also leaves the previous
        // bubble in place.
        if (!bubble || bubble->IsActiveSelf() || !CheckIfAvailable(room)) return;
        // This must come before the activation below, because it also removes all button
        // notifications and would take the new one with it.
        DisableAllBubbles();
        bubble->SetActive(true);
        buttonNotificationController->ActivateButtonNotification(room);
    }

    static bool CheckIfAvailable(ModelReferenceId room) {
        return room != Constants::currentRoom && !Constants::tutorial && !Constants::isSleeping &&
               !Constants::dialogActive;
    }

    // Gives a null handle for a room without an entry, which both callers check before they use
    // it.
    Handle<Object> SpeachBubbleToActivate(ModelReferenceId room) const {
        const auto entry = std::ranges::find(speachBubbles, room, &SpeachBubble::forRoom);
        return entry == speachBubbles.end() ? nullptr : entry->bubble;
    }

    void DisableSingleBubble(ModelReferenceId room) {
        const Handle<Object> bubble = SpeachBubbleToActivate(room);
        // Hiding everything is enough here, as SetActiveBubble clears the others before it shows
        // one. If another room's bubble is up, the request changes nothing.
        if (bubble && bubble->IsActiveSelf()) DisableAllBubbles();
    }

    void DisableAllBubbles() {
        for (const SpeachBubble& entry : speachBubbles) entry.bubble->SetActive(false);
        buttonNotificationController->DisableAllButtonNotifications();
    }

    std::vector<SpeachBubble> speachBubbles;
    Handle<ButtonNotificationController> buttonNotificationController;
    // True from a hint until the first frame in which a feature is in use.
    bool checkForFeature = false;
};

const ComponentRegistration<SpeachBubbleController> registration;

}  // namespace
}  // namespace house
