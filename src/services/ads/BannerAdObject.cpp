/*
 * Shows and hides the banner and tells the screen how far to move for it. Both directions end in
 * applySafeAreaEvent with bannerHeight, which a showing takes from saved preferences; the banner
 * is measured only when no plausible value is stored.
 */
#include "services/ads/BannerAdObject.h"

#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "framework/ui/SafeAreaChecker.h"

namespace services {
namespace {

constexpr float gapBelowBanner = 40;

/// A damaged height would push the HUD off the screen.
bool IsPlausible(float savedHeight) {
    // The range is above 0 up to and including 400, so 0 and 401 are both refused and measured
    // again.
    constexpr float tallest = 400;
    return savedHeight > 0 && savedHeight <= tallest;
}

}  // namespace

void BannerAdObject::ShowAdImplementation() {
    const auto banner = HeldAd();
    if (!banner || bannerAlreadyShown) return;
    bannerAlreadyShown = true;
    banner->Show();

    // A banner 90 high is stored as 130, and later showings reuse that number without measuring.
    if (!IsPlausible(PlayerPrefs::GetFloat(SavedKeys::bannerHeight)))
        PlayerPrefs::SetFloat(SavedKeys::bannerHeight, banner->Height() + gapBelowBanner);
    bannerHeight = PlayerPrefs::GetFloat(SavedKeys::bannerHeight);
    Log::Info("Banner - {}, new value - {}", banner->Height(), bannerHeight);

    Constants::bannerIsActive = true;
    SafeAreaChecker::applySafeAreaEvent.Raise(true, bannerHeight);
    CallAdShownWithSuccessCallbackOnMainThread(true);
}

void BannerAdObject::HideAdImplementation() {
    const auto banner = HeldAd();
    if (!banner) return;
    bannerAlreadyShown = false;
    banner->Hide();

    Constants::bannerIsActive = false;
    SafeAreaChecker::applySafeAreaEvent.Raise(false, bannerHeight);
    Log::Info("Banner OFF - {}, new value - {}", banner->Height(), bannerHeight);
}

void BannerAdObject::HandleOnAdClosed() {
    SetAdCurrentState(AdState::Closed);
}

void BannerAdObject::DestroyAdImplementation() {
    BaseAd::DestroyAdImplementation();
    // Without this reset the next banner to be loaded could not be shown.
    bannerAlreadyShown = false;
}

}  // namespace services
