#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/core/Constants.h"
#include "framework/core/FormattingHelper.h"
#include "framework/core/Timer.h"
#include "framework/ui/UIManager.h"
#include "minigames/swingfall/Stars.h"
#include "minigames/swingfall/SwingfallConstants.h"
#include "minigames/swingfall/SwingfallController.h"
#include "services/analytics/AnalyticsManager.h"

namespace minigames {

/// Shows the time of a win and the level's best stars. Any of its buttons earns the world's candy task.
class SwingfallLevelCompletedDialog : public Component {
public:
    static void Describe(Schema<SwingfallLevelCompletedDialog>& schema) {
        schema.Required("completitionTimeTXT", &SwingfallLevelCompletedDialog::completitionTimeTXT);
        schema.Required("starsHolder", &SwingfallLevelCompletedDialog::starsHolder);
        schema.Operation("NextLevel", &SwingfallLevelCompletedDialog::NextLevel);
        schema.Operation("RestartLevel", &SwingfallLevelCompletedDialog::RestartLevel);
        schema.Operation("QuitSwingfall", &SwingfallLevelCompletedDialog::QuitSwingfall);
    }

private:
    void OnEnable() override {
        const Handle<SwingfallController> game = SwingfallController::_instance;
        if (!game || !game->currentLevel) return;
        const Level& level = *game->currentLevel;
        completitionTimeTXT->SetText(FormattingHelper::FormatTime(Timer::time));
        LightStars(*starsHolder, level.starsCollected);
        services::AnalyticsManager::Instance()->LogGameplaySwingfall(Timer::time,
                                                                     GetLevelIndexFormated(level));
        SwingfallConstants::levelCompleted = true;
        game->DeactivateLevel(level);
    }

    void OnDisable() override { SwingfallConstants::levelCompleted = false; }

    void NextLevel() {
        SwingfallController::_instance->PlayNextLevel();
        CreditTaskAndClose();
    }

    void RestartLevel() {
        SwingfallController::_instance->ResetLevel(true);
        CreditTaskAndClose();
    }

    void QuitSwingfall() {
        SwingfallController::LoadSelectedWorld();
        CreditTaskAndClose();
    }

    static std::string GetLevelIndexFormated(const Level& level) {
        return fmt::format("{:03}", level.levelId);
    }

    static void CreditTaskAndClose() {
        Constants::playedSwingfall = true;
        UIManager::Instance()->DeactivateDialog(DialogReferenceId::SwingfallLevelCompleted,
                                                DialogDeactivation::Instant);
    }

    Handle<Text> completitionTimeTXT;
    Handle<Object> starsHolder;
};

namespace {

const ComponentRegistration<SwingfallLevelCompletedDialog> registration;

}  // namespace
}  // namespace minigames
