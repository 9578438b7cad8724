/*
 * Holds an arcade game at its title until the player taps it or presses the back key. Whichever
 * comes first clears canClick, so the game is either started or left, and a second tap does
 * nothing. Nothing sets the flag again, so one title serves one start.
 */
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/ui/UIManager.h"
#include "minigames/framework/MiniGamesController.h"

namespace minigames {

/// The title that lies over an arcade game until the player taps it. Until then the back key leaves the game.
class MiniGameIntro : public Component {
public:
    static void Describe(Schema<MiniGameIntro>& schema) {
        schema.Required("introAnim", &MiniGameIntro::introAnim);
        schema.Operation("IntroButtonClicked", &MiniGameIntro::IntroButtonClicked);
    }

private:
    static constexpr float leavingSeconds = 0.5f;

    void OnUpdate() override {
        if (canClick) UIManager::Instance()->CheckBackButtonPress(this, [this] { LeaveGame(); });
    }

    void LeaveGame() {
        if (!std::exchange(canClick, false)) return;
        MiniGamesController::instance->quitButtonClicked.Raise();
    }

    void IntroButtonClicked() {
        if (!std::exchange(canClick, false)) return;
        introAnim->SetTrigger("AnimateText");
        // The object stays active for this half second, while the text animates; the game starts
        // after it.
        CallAfter(leavingSeconds, [this] { DisableSelf(); });
    }

    void DisableSelf() {
        MiniGamesController::instance->introButtonClicked.Raise();
        Owner().SetActive(false);
    }

    Handle<Animator> introAnim;
    bool canClick = true;
};

namespace {

const ComponentRegistration<MiniGameIntro> registration;

}  // namespace
}  // namespace minigames
