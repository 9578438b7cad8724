/*
 * Starts a round's bookkeeping, requests its ads and leads back to the main scene. The hub listens
 * to its own quit channel, so the intro and the dialogs leave by raising that channel and need not
 * know how leaving works. Disabling the hub empties its channels.
 */
#include "minigames/framework/MiniGamesController.h"

#include <utility>

#include "engine/assets/ComponentRegistration.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "services/ads/AdsManager.h"

namespace minigames {
namespace {

using services::AdsManager;
using services::GameAds;

const ComponentRegistration<MiniGamesController> registration;

constexpr float leavingSeconds = 0.5f;

// Pairs a scene with the music to fade out on leaving it. A scene that isn't listed is left
// without a fade.
constexpr std::pair<SceneReferenceId, MusicList> tunes[] = {
    {SceneReferenceId::Connect4_Scene, MusicList::Connect_4_Loop},
    {SceneReferenceId::GetItRight_Scene, MusicList::Get_It_Right_Loop},
    {SceneReferenceId::RocketGame_Scene, MusicList::Rocket_Game_Beyond_the_Stars_Loop},
    {SceneReferenceId::WhackGame_Scene, MusicList::Whackamolle_Loop},
};

}  // namespace

// One of the two ads is enough, since the continue dialog falls back to whichever is loaded.
bool MiniGamesController::IsReviveReady() {
    const Handle<AdsManager> ads = AdsManager::Instance();
    return ads->IsAdLoaded(GameAds::InterstitialRewardedMiniGameRevive_rwi()) ||
           ads->IsAdLoaded(GameAds::InterstitialRewardedMiniGameRevive_rwv());
}

bool MiniGamesController::IsDoubleRevReady() {
    return AdsManager::Instance()->IsAdLoaded(GameAds::RewardedMiniGameGameOver());
}

void MiniGamesController::OnFirstFrame() {
    quitButtonClicked.Add(this, &MiniGamesController::QuitMiniGame);
    // The amount is static, so it would otherwise carry over from an earlier scene.
    coinsRewardAmount = 0;
    Constants::playedVideoGame = true;
    Constants::timeSinceMiniGameStart = Time::Now();

    const Handle<AdsManager> ads = AdsManager::Instance();
    // Requested at the start, so that the ads have the length of the round to load.
    ads->LoadAd(GameAds::InterstitialRewardedMiniGameRevive_rwi());
    ads->LoadAd(GameAds::InterstitialRewardedMiniGameRevive_rwv());
    ads->LoadAd(GameAds::RewardedMiniGameGameOver());
    ads->HideBannerAd(GameAds::BannerGameplay());
}

void MiniGamesController::OnDisable() {
    // A channel added to the class belongs in this list too, or its listeners stay after the hub
    // is disabled.
    for (Channel<>* channel : {&introButtonClicked, &pauseButtonClicked, &unpauseButtonClicked,
                               &successfulRevival, &unsuccessfulRevival, &gameOverDialogRestartButtonClicked,
                               &gameOverDialogDoubleRewardButtonClicked, &quitButtonClicked}) {
        channel->Clear();
    }
}

// Each call starts another leaving sequence, so the intro and the dialogs guard against a second
// tap before they raise the channel.
void MiniGamesController::QuitMiniGame() {
    Start(WaitForDialogAnimation());
}

Sequence MiniGamesController::WaitForDialogAnimation() {
    co_await Seconds(leavingSeconds);
    for (const auto& [scene, tune] : tunes) {
        if (SceneManager::IsActive(scene)) AudioManager::Instance()->PlayMusicFadeOut(tune, 1, 1);
    }
    UIManager::Instance()->LoadMainScene();
}

}  // namespace minigames
