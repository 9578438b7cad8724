/*
 * Runs the round on two named timers: one counts the seconds down, the other sends up a wave and
 * then books the next. Taps create hammers, whose collisions come back as correct or wrong hits;
 * correct ones feed the waves and the round's count, while a wrong one or an expired clock leads
 * to CheckAndEndGame. The blocker doubles as the play state, so pausing and resuming must switch
 * it together with the timers. Listeners of textChanged reread the round's texts after each
 * change.
 */
#include "minigames/whack/WhacAMoleController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "minigames/framework/InstantiateAt.h"
#include "minigames/framework/MiniGamesController.h"
#include "minigames/whack/CameraShake.h"
#include "minigames/whack/WhacPosition.h"
#include "services/analytics/AnalyticsManager.h"

namespace minigames {
namespace {

const ComponentRegistration<WhacAMoleController> registration;

// These names are the keys by which CancelCalls finds the two timers.
constexpr std::string_view clockCall = "TimerTick";
constexpr std::string_view waveCall = "ShowPositions";

constexpr float swingSeconds = 0.6f;
constexpr float hitEffectSeconds = 1.3f;
constexpr Vec3 hammerAngles{0, 180, 0};
constexpr Vec3 dustAngles{-90, 0, 0};

SoundList RandomPopUpSound() {
    const int roll = Random::Range(0, 100);
    if (roll < 33) return SoundList::Whackamolle_Popup_Char_1;
    return roll < 66 ? SoundList::Whackamolle_Popup_Char_2 : SoundList::Whackamolle_Popup_Char_3;
}

SoundList RandomHitSound() {
    return Random::Range(0, 2) == 0 ? SoundList::Whackamolle_Hit_1 : SoundList::Whackamolle_Hit_2;
}

}  // namespace

void WhacAMoleController::Describe(Schema<WhacAMoleController>& schema) {
    schema.Required("whacPositions", &WhacAMoleController::whacPositions);
    schema.Required("hammerPositions", &WhacAMoleController::hammerPositions);
    schema.Required("hammerTemplate", &WhacAMoleController::hammerTemplate);
    schema.Required("dustEffect", &WhacAMoleController::dustEffect);
    schema.Required("dustCloudsEffect", &WhacAMoleController::dustCloudsEffect);
    schema.Required("starObject", &WhacAMoleController::starObject);
    schema.Required("hitObject", &WhacAMoleController::hitObject);
    schema.Required("cameraShake", &WhacAMoleController::cameraShake);
    schema.Required("blocker", &WhacAMoleController::blocker);
    schema.Required("waveAnimator", &WhacAMoleController::waveAnimator);
    schema.Field("pauseTime", &WhacAMoleController::pauseTime);
    schema.Operation("WhackPositionClicked", &WhacAMoleController::WhackPositionClicked);
}

WhacAMoleController::WhacAMoleController()
    : ArcadeGame(UserInterfaceReferenceId::MiniGamesWhackAMoleUI, MusicList::Whackamolle_Loop) {}

std::string WhacAMoleController::SecondsText() const {
    return std::to_string(round.secondsLeft);
}

std::string WhacAMoleController::MonstersText() const {
    return fmt::format("{}/{}", round.numberOfCorrectHits, round.NumberOfCorrectToHit());
}

void WhacAMoleController::AnimateHammer(int index) {
    // The insertion fails if the hole is already in the set, so a second tap within 0.6 seconds is
    // dropped, while other holes can still be hit.
    if (!blockedPositions.insert(index).second) {
        Log::Info("Already animating on this position");
        return;
    }
    InstantiateAt(hammerTemplate, hammerPositions.at(index)->Position(), hammerAngles);
    // This call has no name, so a pause does not cancel it and the hole is still released.
    CallAfter(swingSeconds, [this, index] { blockedPositions.erase(index); });
}

void WhacAMoleController::GroundHit(Vec3 position) const {
    InstantiateAt(dustEffect, position, dustAngles);
}

void WhacAMoleController::CorrectHitWithHammer(Object& child) {
    PlaySound(RandomHitSound());
    ShowHitEffects(child);
    cameraShake->Shake();
    waves.AfterCorrectHit();
    // When CountHit returns true, the clock is restarted, which puts the next tick a full second
    // away.
    if (round.CountHit()) {
        StartClock();
        waveAnimator->SetTrigger("AnimateText");
    }
    textChanged.Raise();
}

void WhacAMoleController::WrongHitWithHammer() {
    Log::Info("GAME OVER");
    // Raises the blocker at once, so IsPlaying turns false and HammerCollision ignores further
    // contacts.
    CheckAndEndGame();
    PlaySound(SoundList::Whackamolle_Hit_3_Female);
}

void WhacAMoleController::OnFirstFrame() {
    ArcadeGame::OnFirstFrame();
    // Keeps IsPlaying false until the game is started.
    blocker->SetActive(true);
}

void WhacAMoleController::StartGame() {
    RestartGame();
    ShowBanner();
}

void WhacAMoleController::RestartGame() {
    // Resets the hits, level and seconds together; the waves are a separate member and are not
    // reset here.
    round = {};
    UnpauseGame();
}

void WhacAMoleController::PauseGame() {
    blocker->SetActive(true);
    // The seconds left stay in the round, so the clock goes on from the same number after a pause.
    CancelCalls(waveCall);
    CancelCalls(clockCall);
}

void WhacAMoleController::UnpauseGame() {
    blocker->SetActive(false);
    ShowScreen();
    // The wait for a wave starts anew here, so after a pause the next one comes a full pauseTime
    // later.
    ShowNext();
    StartClock();
    textChanged.Raise();
}

void WhacAMoleController::SuccessfulRevival() {
    // Must precede UnpauseGame: after a timeout the seconds are at 0, and the first tick would end
    // the round again. Hits and level are kept.
    round.secondsLeft = WhacRound::GetSecondsOnLevel(round.currentLevel);
    UnpauseGame();
    UIManager::Instance()->DeactivateDialog(DialogReferenceId::MiniGamesContinueDialog,
                                            DialogDeactivation::WithDelay);
}

void WhacAMoleController::StartClock() {
    // Without this, a restart would leave two repeating calls running and take two seconds off in
    // each second.
    CancelCalls(clockCall);
    CallRepeating(1, 1, [this] { TimerTick(); }, clockCall);
}

void WhacAMoleController::TimerTick() {
    --round.secondsLeft;
    textChanged.Raise();
    // At one second left, the tick first shows 0 and then ends the round.
    if (round.secondsLeft <= 0) CheckAndEndGame();
}

void WhacAMoleController::ShowNext() {
    // Keeps at most one wave pending, however often this is called.
    CancelCalls(waveCall);
    CallAfter(pauseTime, [this] { ShowPositions(); }, waveCall);
}

void WhacAMoleController::ShowPositions() {
    // Draw is told how many holes there are, and the hole it returns is used directly as an index,
    // so it must lie below that count.
    for (const auto& [hole, correct, speed] : waves.Draw(static_cast<int>(whacPositions.size()))) {
        whacPositions[hole]->Show(correct, speed);
    }
    PlaySound(RandomPopUpSound());
    // Each wave books the next, so cancelling the pending call is enough to stop the chain.
    ShowNext();
}

void WhacAMoleController::ShowHitEffects(Object& anchor) const {
    starObject->Instantiate(anchor).DestroyAfter(hitEffectSeconds);
    hitObject->Instantiate(anchor).DestroyAfter(hitEffectSeconds);
    InstantiateAt(dustCloudsEffect, anchor.Position(), dustAngles);
}

void WhacAMoleController::CheckAndEndGame() {
    // Stops both timers before a dialog opens, so no tick can end the round a second time while
    // the player decides.
    PauseGame();
    if (MiniGamesController::IsReviveReady()) {
        ShowReviveScreen();
    } else {
        ShowGameOver();
    }
}

// Reached directly when no revival is ready, and otherwise after an unsuccessful one. The round
// still holds its results, from which the coins are worked out with the remotely configured scale
// and progression.
void WhacAMoleController::ShowGameOver() const {
    const auto rewards = services::AnalyticsManager::RemoteConfig().Return_rewards_mini_games();
    ShowGameOverDialog(round.Coins(rewards.soft_currency_scale, rewards.soft_currency_reward_progression));
}

}  // namespace minigames
