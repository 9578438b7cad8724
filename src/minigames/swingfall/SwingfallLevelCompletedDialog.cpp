/*
 * Closes out a won attempt. Enabling the dialog shows the finish time and stars, logs the result,
 * raises the shared levelCompleted flag and unloads the level behind it. A button then asks
 * SwingfallController for the next level, a restart or the way out, and ends in
 * CreditTaskAndClose. The time comes from Timer::time and the level from the controller's
 * currentLevel, which stays set after the unloading.
 */
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/core/Constants.h"
#include "framework/core/FormattingHelper.h"
#include "framework/core/Timer.h"
#include "framework/ui/Dialog.h"
#include "minigames/swingfall/Stars.h"
#include "minigames/swingfall/SwingfallConstants.h"
#include "minigames/swingfall/SwingfallController.h"
#include "services/analytics/AnalyticsManager.h"

namespace minigames {

/// Shows the time of a win and the level's best stars. Any of its buttons earns the world's candy task; the
/// back key goes home as its home button does.
class SwingfallLevelCompletedDialog : public Dialog {
public:
    SwingfallLevelCompletedDialog() : Dialog(DialogReferenceId::SwingfallLevelCompleted) {}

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
        // With no controller or no current level, the text and stars stay as they were, nothing is
        // logged and the flag is not raised.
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

    void OnBackKey() override { QuitSwingfall(); }

    void NextLevel() {
        SwingfallController::_instance->PlayNextLevel();
        CreditTaskAndClose();
    }

    void RestartLevel() {
        // The argument marks a restart after a win, when OnEnable has already unloaded the level.
        SwingfallController::_instance->ResetLevel(true);
        CreditTaskAndClose();
    }

    void QuitSwingfall() {
        SwingfallController::LoadSelectedWorld();
        CreditTaskAndClose();
    }

    static std::string GetLevelIndexFormated(const Level& level) {
        // Pads to at least three digits: level 7 is logged as "007", while 1234 stays "1234".
        return fmt::format("{:03}", level.levelId);
    }

    // Comes last in each button's operation, so the controller is asked while levelCompleted is
    // still set; OnDisable clears it.
    void CreditTaskAndClose() const {
        Constants::playedSwingfall = true;
        CloseAtOnce();
    }

    Handle<Text> completitionTimeTXT;
    Handle<Object> starsHolder;
};

namespace {

const ComponentRegistration<SwingfallLevelCompletedDialog> registration;

}  // namespace
}  // namespace minigames
