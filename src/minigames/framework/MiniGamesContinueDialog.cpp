/*
 * Runs the offer to continue a lost round. Enabling the dialog starts a countdown, which ends in
 * one of three ways: the time runs out, the player declines, or a video is watched. The first two
 * share one sequence that reports an unsuccessful revival to the hub; the third reports a
 * successful one. Both ways pass through Close, whose blockClick keeps later taps and events from
 * answering again.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/UiRect.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/Dialog.h"
#include "minigames/framework/MiniGamesContinueChannels.h"
#include "minigames/framework/MiniGamesController.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfigController.h"

namespace minigames {

using services::AdsManager;
using services::GameAds;

/// Offers, for a few seconds, to go on with a lost round in return for a video. The back key declines.
class MiniGamesContinueDialog : public Dialog, public MiniGamesContinueChannels {
public:
    MiniGamesContinueDialog() : Dialog(DialogReferenceId::MiniGamesContinueDialog) {}

    static void Describe(Schema<MiniGamesContinueDialog>& schema) {
        schema.Required("dialogAnimator", &MiniGamesContinueDialog::dialogAnimator);
        schema.Required("timerFillRect", &MiniGamesContinueDialog::timerFillRect);
        schema.Field("continueTime", &MiniGamesContinueDialog::continueTime);
        schema.Operation("WatchButtonClicked", &MiniGamesContinueDialog::WatchButtonClicked);
        schema.Operation("CancelButtonClicked", &MiniGamesContinueDialog::CancelButtonClicked);
    }

private:
    static constexpr float emptyBarWidth = 50;
    static constexpr float fullBarWidth = 550;
    static constexpr float closingSeconds = 0.5f;

    void OnEnable() override {
        interstitialVideoForReviveEvent.Add(this, &MiniGamesContinueDialog::VideoWatchedRevive);
        // Close leaves this set, so it is reset here for the next showing.
        blockClick = false;
        timerCorounite = Start(ContinueTimer());
        PlaySound(SoundList::UI_Popup);
        PlaySound(SoundList::UI_Time);
    }

    void OnDisable() override {
        // The channel is static and outlives this dialog, so the listener must not stay behind.
        interstitialVideoForReviveEvent.Clear();
        StopSound(SoundList::UI_Time);
    }

    void OnBackKey() override { CancelButtonClicked(); }

    Sequence ContinueTimer() {
        // With a continueTime of zero the loop is skipped, so nothing is divided by zero and the
        // offer lapses at once.
        for (float seconds = 0; seconds < continueTime; seconds += Time::Delta()) {
            SetFill(1 - seconds / continueTime);
            co_await NextFrame();
        }
        Start(UnsuccessfulRevivalCor());
    }

    void SetFill(float fillValue) {
        // The fill runs from 1 down to 0 and moves the width alone. After 2 of 5 seconds it is
        // 0.6, which gives 50 + 0.6 * 500 = 350.
        timerFillRect->SetSize({Lerp(emptyBarWidth, fullBarWidth, fillValue), timerFillRect->Size().y});
    }

    void WatchButtonClicked() {
        if (blockClick) return;
        // The offer must not run out while the video plays.
        timerCorounite.Stop();
        WatchReviveVideo();
        PlaySound(SoundList::UIClick_General);
    }

    static void WatchReviveVideo() {
        const Handle<AdsManager> ads = AdsManager::Instance();
        const services::GameAdInfo interstitial = GameAds::InterstitialRewardedMiniGameRevive_rwi();
        const services::GameAdInfo video = GameAds::InterstitialRewardedMiniGameRevive_rwv();
        const bool prefersInterstitial =
            services::AnalyticsManager::RemoteConfig().Return_ads_rwv_minigame_revive().rwi_first;

        // The interstitial is shown when it is loaded and either preferred or the sole one loaded.
        // If both are loaded and rwi_first is false, the video is shown.
        if (ads->IsAdLoaded(interstitial) && (prefersInterstitial || !ads->IsAdLoaded(video))) {
            ads->ShowAd(interstitial);
        } else if (ads->IsAdLoaded(video)) {
            ads->ShowAd(video);
        }
    }

    void VideoWatchedRevive() {
        if (blockClick) return;
        Close();
        MiniGamesController::instance->successfulRevival.Raise();
    }

    void CancelButtonClicked() {
        if (blockClick) return;
        // Without this the countdown would go on and report a second unsuccessful revival.
        timerCorounite.Stop();
        PlaySound(SoundList::UIClick_General);
        Start(UnsuccessfulRevivalCor());
    }

    Sequence UnsuccessfulRevivalCor() {
        Close();
        // Leaves the closing animation its time before the game reacts. A successful revival is
        // reported without this wait.
        co_await Seconds(closingSeconds);
        MiniGamesController::instance->unsuccessfulRevival.Raise();
    }

    /// Only the look and the buttons: it is the game that hides or replaces the dialog.
    void Close() {
        blockClick = true;
        dialogAnimator->SetBool("DialogClose", true);
    }

    Handle<Animator> dialogAnimator;
    Handle<UiRect> timerFillRect;
    float continueTime = 5;
    SequenceHandle timerCorounite;
    bool blockClick = false;
};

namespace {

const ComponentRegistration<MiniGamesContinueDialog> registration;

}  // namespace
}  // namespace minigames
