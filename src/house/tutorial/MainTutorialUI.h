#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/ui/MainButtonGraphic.h"
#include "house/tutorial/MainTutorialChannels.h"

namespace engine {
class Animator;
}

namespace house {

/// The screen that stands in for the HUD during the tutorial: only the room buttons that lead onwards, a hand
/// for each step, the bathtub's close button and the skip button. The rooms tell it what to show.
class MainTutorialUI : public Component, public MainTutorialChannels {
public:
    struct HandPointers {
        static void Describe(Schema<HandPointers>& schema);

        HandPointerLocation handPointerLocation{};
        /// The gesture that the hand makes.
        int pointerId = 0;
        Handle<Animator> handPointerAnimator;
        bool stepCompleted = false;
    };

    static void Describe(Schema<MainTutorialUI>& schema);

    void SkipTutorial();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ActivateUIHolder(ModelReferenceId room);
    void SetMainButtonGraphicsWithException(ModelReferenceId activeRoom, ModelReferenceId nextRoom);
    void DisableAllButtons();
    void ShowRoomButtons(std::optional<ModelReferenceId> activeRoom,
                         std::optional<ModelReferenceId> nextRoom);
    void SetCloseButtonState(bool state);

    HandPointers* PointerAt(HandPointerLocation location);
    void SetHandPointerTutorial(bool state, HandPointerLocation location);
    void ShowHandPointerTutorial(HandPointerLocation location);
    void DisableHandPoibterTutorial(HandPointerLocation location);
    void RepeatHandPointerTutorial(HandPointerLocation location);
    void DisableAllHandPointersTutorial();

    Handle<Object> closeButton;
    Handle<Object> skipTutorialBtn;
    std::vector<MainButtonGraphic> mainButtonGraphics;
    std::vector<HandPointers> handPointers;
};

}  // namespace house
