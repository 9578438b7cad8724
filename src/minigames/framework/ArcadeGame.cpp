/*
 * Links an arcade game to the hub of its scene. The hub's channels call the game's virtual steps,
 * and the game answers through the helpers here, which open its screen, its banner and the shared
 * dialogs.
 */
#include "minigames/framework/ArcadeGame.h"

#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "minigames/framework/MiniGamesController.h"
#include "services/ads/AdsManager.h"

namespace minigames {

// The hub sets its instance when it wakes, so it is there by the first frame. It also drops these
// listeners itself when it is disabled.
void ArcadeGame::OnFirstFrame() {
    const Handle<MiniGamesController> hub = MiniGamesController::instance;
    hub->introButtonClicked.Add(this, &ArcadeGame::StartGame);
    hub->gameOverDialogRestartButtonClicked.Add(this, &ArcadeGame::RestartGame);
    hub->pauseButtonClicked.Add(this, &ArcadeGame::PauseGame);
    hub->unpauseButtonClicked.Add(this, &ArcadeGame::UnpauseGame);
    hub->successfulRevival.Add(this, &ArcadeGame::SuccessfulRevival);
    hub->unsuccessfulRevival.Add(this, &ArcadeGame::UnsuccessfulRevival);
    if (const Handle<AudioManager> audio = AudioManager::Instance()) audio->PlayMusic(tune);
}

void ArcadeGame::ShowScreen() const {
    UIManager::Instance()->ActivateUI(screen);
}

void ArcadeGame::ShowBanner() {
    services::AdsManager::Instance()->ShowAd(services::GameAds::BannerGameplay());
}

void ArcadeGame::ShowReviveScreen() {
    UIManager::Instance()->ActivateDialog(DialogReferenceId::MiniGamesContinueDialog);
}

void ArcadeGame::ShowGameOverDialog(int coins) {
    // Stored first, because the dialog reads the amount as it is enabled.
    MiniGamesController::coinsRewardAmount = coins;
    UIManager::Instance()->ActivateDialog(DialogReferenceId::MiniGamesGameOver);
}

}  // namespace minigames
