/*
 * Switches the icons on and off whenever the game raises livesBalanceChanged, reading the number
 * of lives from the game's instance.
 */
#include "engine/assets/ComponentRegistration.h"
#include "minigames/rocket/SimpleAsteroidsController.h"

namespace minigames {

/// Shows one icon for each life that the rocket has left.
class RocketLifesBalance : public Component {
public:
    static void Describe(Schema<RocketLifesBalance>& schema) {
        schema.Required("rockets", &RocketLifesBalance::rockets);
    }

private:
    void OnFirstFrame() override {
        if (const auto game = SimpleAsteroidsController::instance) {
            game->livesBalanceChanged.Add(this, &RocketLifesBalance::BalanceChanged);
        }
    }

    void BalanceChanged() const {
        const int lives = SimpleAsteroidsController::instance->GetLivesBalance();
        // With 2 lives, icons 0 and 1 are on and the others off. Lives beyond the number of icons
        // do not show.
        for (int index = 0; index < std::ssize(rockets); ++index) rockets[index]->SetActive(index < lives);
    }

    std::vector<Handle<Object>> rockets;
};

namespace {

const ComponentRegistration<RocketLifesBalance> registration;

}  // namespace
}  // namespace minigames
