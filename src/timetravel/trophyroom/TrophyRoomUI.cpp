/*
 * Shows and hides the parts of the trophy room's screen in answer to the static channels it
 * inherits from TrophyRoomUIChannels. It listens on them while enabled, so other features can
 * change the description, hide the hands or press back without holding a handle to it. Back has
 * two sources, the channel and the check in OnUpdate, and both end in BackButtonPressed.
 */
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/ui/UIManager.h"
#include "progression/TrophyManager.h"
#include "timetravel/trophyroom/TrophyRoomAssetsChannels.h"
#include "timetravel/trophyroom/TrophyRoomUIChannels.h"

namespace timetravel {
namespace {

/// The trophy room's screen: the back button, a trophy's fun fact, and a hand on the door of the world that
/// has just given pieces.
class TrophyRoomUI : public Component, public TrophyRoomUIChannels {
public:
    struct TrophyHelpPointers {
        static void Describe(Schema<TrophyHelpPointers>& schema) {
            schema.Required("worldRef", &TrophyHelpPointers::worldRef);
            schema.Required("pointerObj", &TrophyHelpPointers::pointerObj);
        }

        WorldRefId worldRef{};
        Handle<Animator> pointerObj;
    };

    static void Describe(Schema<TrophyRoomUI>& schema) {
        schema.Required("descriptionTXT", &TrophyRoomUI::descriptionTXT);
        schema.Required("descriptionHolderObj", &TrophyRoomUI::descriptionHolderObj);
        schema.Required("trophyHelpPointers", &TrophyRoomUI::trophyHelpPointers);
    }

private:
    static constexpr int doorPointerId = 2;

    void OnEnable() override {
        updateDescriptionEvent.Add(this, &TrophyRoomUI::UpdateItemDescription);
        setDescriptionHolderStateEvent.Add(this, &TrophyRoomUI::SetDescriptionHolderState);
        trophyRoomBackButtonPressedEvent.Add(this, BackButtonPressed);
        disablePointersEvent.Add(this, &TrophyRoomUI::DisableHelpPointers);
        SetDescriptionHolderState(false);
        // Reading the world also resets it to NoWorld, so enabling the screen again shows no hand
        // unless the constant has been set anew.
        SetActivePointerHelper(std::exchange(Constants::trophyRoomFromWorld, WorldRefId::NoWorld));
    }

    void OnUpdate() override { UIManager::Instance()->CheckBackButtonPress(this, BackButtonPressed); }

    // The channels are static and outlive this screen, so its listeners must go before it does.
    void OnDisable() override {
        updateDescriptionEvent.Clear();
        setDescriptionHolderStateEvent.Clear();
        trophyRoomBackButtonPressedEvent.Clear();
        disablePointersEvent.Clear();
    }

    // Goes through the whole list, so showing one world's hand also hides the others. Several
    // entries for the same world would show together.
    void SetActivePointerHelper(WorldRefId worldRef) {
        for (const TrophyHelpPointers& pointer : trophyHelpPointers) {
            pointer.pointerObj->Owner().SetActive(pointer.worldRef == worldRef);
            if (pointer.worldRef == worldRef) pointer.pointerObj->SetInt("PointerID", doorPointerId);
        }
    }

    // Works by matching nothing, which holds as long as no entry in the list has NoWorld as its
    // worldRef.
    void DisableHelpPointers() { SetActivePointerHelper(WorldRefId::NoWorld); }

    void UpdateItemDescription(const std::string& description) {
        descriptionTXT->SetText(description);
        SetDescriptionHolderState(true);
    }

    void SetDescriptionHolderState(bool shown) { descriptionHolderObj->SetActive(shown); }

    static void BackButtonPressed() {
        PlaySound(SoundList::UIClick_General_Exit);
        // While a trophy door is open, back raises the close event and loads no scene. It leaves
        // the room only when trophyDoorOpened is false.
        if (progression::TrophyManager::Instance()->trophyDoorOpened) {
            TrophyRoomAssetsChannels::closeTrophyAssetsEvent.Raise();
        } else {
            UIManager::Instance()->LoadMainScene();
        }
    }

    Handle<Text> descriptionTXT;
    Handle<Object> descriptionHolderObj;
    std::vector<TrophyHelpPointers> trophyHelpPointers;
};

const ComponentRegistration<TrophyRoomUI> registration;

}  // namespace
}  // namespace timetravel
