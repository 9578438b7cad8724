/*
 * Entering a room in the tutorial sets the pet's mood flags, and the static methods close the
 * tutorial by changing the same global constants and the saved key. A room's entry arrives through
 * the channel in SetTutorialForRoom, which first has the tutorial's UI follow and then picks the
 * mood. The ending methods need no instance of this component, so they work through the other
 * managers' instances.
 */
#include "house/tutorial/TutorialController.h"

#include <utility>

#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "framework/ui/UIManager.h"
#include "house/pet/AnimationManager.h"
#include "house/tutorial/MainTutorialChannels.h"
#include "progression/ProgressManager.h"

namespace house {
namespace {

const ComponentRegistration<TutorialController> registration;

enum class Mood { Content, Bored, Hungry, Dirty, Sleepy };

// Each flag is assigned on every call, so a new mood also ends the previous one. Content matches
// none of them and clears all five, petting included.
void SetMood(Mood mood) {
    Constants::isBored = mood == Mood::Bored;
    Constants::isHungry = mood == Mood::Hungry;
    Constants::isDirty = mood == Mood::Dirty;
    Constants::isSleepy = mood == Mood::Sleepy;
    Constants::allowPettingTutorial = mood == Mood::Bored;
}

}  // namespace

bool TutorialController::IsReplay() {
    // Only the key's presence counts, not its text, so this turns true as soon as Complete has
    // saved it.
    return PlayerPrefs::HasKey(SavedKeys::tutorialComplete);
}

void TutorialController::EndReplay() {
    SetMood(Mood::Content);
    Constants::tutorial = false;
    Constants::tutorialFromSettings = false;
    // Has to follow SetMood, which has just switched petting off along with the moods.
    Constants::allowPettingTutorial = true;
    UIManager::Instance()->LoadMainScene();
}

void TutorialController::Complete() {
    Constants::secondTimeLivingroomForTutorial = true;
    PlayerPrefs::SetString(SavedKeys::tutorialComplete, "complete");
    progression::ProgressManager::Instance()->TutorialLevelUp();
}

void TutorialController::ReturnToLivingroom() {
    SetMood(Mood::Content);
    UIManager::Instance()->LoadRoom(ModelReferenceId::LivingroomModel,
                                    UserInterfaceReferenceId::MainGameplayUI);
    MainTutorialChannels::disableAllButtonGraphicsEvent.Raise();
    AnimationManager::_instance->PlayInstantIdle();
}

void TutorialController::OnEnable() {
    setTutorialForRoomEvent.Add(this, &TutorialController::SetTutorialForRoom);
}

void TutorialController::OnDisable() {
    setTutorialForRoomEvent.Clear();
}

void TutorialController::SetTutorialForRoom(ModelReferenceId room) {
    MainTutorialChannels::activateMainTutorialUIEvent.Raise(room);
    switch (room) {
        case ModelReferenceId::LivingroomModel:
            // The exchange gives back the old value, so the pet is made bored on the first entry
            // only. Later entries leave the mood as it was.
            if (!std::exchange(alreadyPlayedIntroAnimation, true)) SetMood(Mood::Bored);
            break;
        case ModelReferenceId::KitchenModel:
            SetMood(Mood::Hungry);
            AnimationManager::_instance->PlayIdle();
            break;
        case ModelReferenceId::BathroomModel: SetMood(Mood::Dirty); break;
        case ModelReferenceId::BedroomModel: SetMood(Mood::Sleepy); break;
        default: break;
    }
}

}  // namespace house
