/*
 * Fills a dialog with the current level and its reward each time it is enabled. The amounts are
 * not stored anywhere: they are worked out again by LevelReward::For, the same function that
 * LevelUpDialog uses for its promise. The close operation and the back key share one way out.
 */
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/core/Constants.h"
#include "framework/ui/Dialog.h"
#include "progression/LevelReward.h"

namespace progression {
namespace {

/// Shows the player's level, and what reaching it paid.
class LevelProgressionDialog : public Dialog {
public:
    LevelProgressionDialog() : Dialog(DialogReferenceId::LevelProgressionDialog) {}

    static void Describe(Schema<LevelProgressionDialog>& schema) {
        schema.Required("currentLevelTXT", &LevelProgressionDialog::currentLevelTXT);
        schema.Required("nextLevelRewardCoinsTXT", &LevelProgressionDialog::nextLevelRewardCoinsTXT);
        schema.Required("nextLevelRewardCandyTXT", &LevelProgressionDialog::nextLevelRewardCandyTXT);
        schema.Operation("CloseLevelProgressionDialog", &LevelProgressionDialog::CloseLevelProgressionDialog);
    }

    void CloseLevelProgressionDialog() { CloseAtOnce(); }

private:
    void OnEnable() override {
        // Computed from the level and the remote config as they are now, so a config that has
        // changed since the level-up shows other amounts than were paid. A doubled reward appears
        // here undoubled.
        const LevelReward reward = LevelReward::For(Constants::level);
        currentLevelTXT->SetText(fmt::format("Level {}", Constants::level));
        nextLevelRewardCoinsTXT->SetText(std::to_string(reward.coins));
        nextLevelRewardCandyTXT->SetText(std::to_string(reward.diamonds));
    }

    void OnBackKey() override { CloseLevelProgressionDialog(); }

    Handle<Text> currentLevelTXT;
    Handle<Text> nextLevelRewardCoinsTXT;
    Handle<Text> nextLevelRewardCandyTXT;
};

const ComponentRegistration<LevelProgressionDialog> registration;

}  // namespace
}  // namespace progression
