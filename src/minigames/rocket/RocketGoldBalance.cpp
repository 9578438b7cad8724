/*
 * Animates the gold amount on screen whenever the game raises goldBalanceChanged. BalanceChanged
 * reads the new goal and starts AnimateBalance, which calls Show once a frame. Show also records
 * the number in currentBalance, so a count that is interrupted goes on from what was last shown.
 */
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "minigames/rocket/SimpleAsteroidsController.h"

namespace minigames {

/// The gold counter of the rocket game's screen, which counts its way to each new amount.
class RocketGoldBalance : public Component {
public:
    static void Describe(Schema<RocketGoldBalance>& schema) {
        schema.Required("balanceText", &RocketGoldBalance::balanceText);
    }

private:
    static constexpr float nuggetSeconds = 0.1f;
    static constexpr float countSeconds = 0.7f;

    void OnFirstFrame() override {
        if (const auto game = SimpleAsteroidsController::instance) {
            game->goldBalanceChanged.Add(this, &RocketGoldBalance::BalanceChanged);
        }
    }

    // Showing the screen again ends a running count.
    void OnEnable() override { Show(goalBalance); }

    void BalanceChanged() {
        goalBalance = SimpleAsteroidsController::instance->GetGoldBalance();
        counting.Stop();
        // A difference of 1 from the number on screen takes 0.1 seconds. Anything else, such as a
        // chest's 10 or a drop to 0, takes 0.7.
        counting = Start(AnimateBalance(goalBalance - currentBalance == 1 ? nuggetSeconds : countSeconds));
    }

    Sequence AnimateBalance(float animTime) {
        for (float time = Time::Delta(); time < animTime; time += Time::Delta()) {
            const float shown =
                Lerp(static_cast<float>(currentBalance), static_cast<float>(goalBalance), time / animTime);
            Show(static_cast<int>(shown));
            co_await NextFrame();
        }
        // The loop ends without reaching the full fraction and the cast drops decimals, so this
        // call sets the exact amount.
        Show(goalBalance);
    }

    void Show(int balance) {
        currentBalance = balance;
        balanceText->SetText(std::to_string(balance));
    }

    Handle<Text> balanceText;
    int currentBalance = 0;
    int goalBalance = 0;
    SequenceHandle counting;
};

namespace {

const ComponentRegistration<RocketGoldBalance> registration;

}  // namespace
}  // namespace minigames
